#include <fmt/core.h>

#include "engine/storage/Storage.h"
#include "services/remote/RemoteConfigControl.h"
#include "support/ServicesTest.h"

using enum EnumRemoteVariable;

using RemoteConfigControlTest = ServicesTest;

TEST_F(RemoteConfigControlTest, EveryVariableHasADefaultAndNoSwitchIsOn) {
    Launch();
    for (int i = 0; i <= static_cast<int>(native_inter_frequency_capping); ++i) {
        const auto variable = static_cast<EnumRemoteVariable>(i);
        EXPECT_FALSE(RemoteValue(variable).IsNull() || RemoteValue(variable) == true) << EnumName(variable);
    }
}

TEST_F(RemoteConfigControlTest, TheCacheAnswersUntilTheNextFetchEnds) {
    Launch(R"({"remote_config": {"level_show_rate": 9, "level_id_order": [2, 1], "rating_filter_on_off": true}})");
    Launch(R"({"remote_config": {"level_show_rate": 5}, "fetch": {"delay": 2}})");
    EXPECT_EQ(RemoteValue(level_show_rate).AsLong(), 9);
    EXPECT_EQ(RemoteValue(level_id_order).AsString(), "[2,1]");
    EXPECT_TRUE(RemoteValue(rating_filter_on_off).AsBool());
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone());

    std::vector<std::int64_t> heard;
    RemoteConfigControl::OnFetchDone().Add(&owner,
                                           [&heard] { heard.push_back(RemoteValue(level_show_rate).AsLong()); });
    RunSeconds(5);
    EXPECT_THAT(heard, testing::ElementsAre(5));
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    EXPECT_FALSE(RemoteValue(rating_filter_on_off).AsBool());
}

TEST_F(RemoteConfigControlTest, AFetchThatDoesNotSucceedIsLoggedAndSavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("result": "error")", "Fetch failed for unknown reason"},
        {R"("result": "throttled")", "Fetch throttled until 2027-03-10T15:37:00"},
        {R"("result": "pending")", "Latest Fetch call still pending."},
        {R"("result": "canceled")", "Fetch canceled."},
        // A fetch whose call throws is one that fails.
        {R"("throws": true)", "Fetch failed for unknown reason"},
    };
    for (const auto& [fetch, line] : cases) {
        const int before = Logged(line);
        Launch(fmt::format(R"({{"remote_config": {{"level_show_rate": 9}}, "fetch": {{{}}}}})", fetch));
        EXPECT_EQ(Logged(line) - before, 1) << fetch;
        EXPECT_FALSE(RemoteConfigControl::IsFetchDone() || SaveFile().HasKey("RemoteVariable_level_show_rate"));
    }
}

TEST_F(RemoteConfigControlTest, AValueOfTheWrongTypeCostsNoSavedOne) {
    Launch(R"({"remote_config": {"level_show_rate": 9, "rating_filter_on_off": true, "OPEN_AD_UNIT_ID": "unit"}})");
    Launch(R"({"remote_config": {"level_show_rate": 1e30, "rating_filter_on_off": "maybe", "OPEN_AD_UNIT_ID": null,
                                 "native_inter_frequency_capping": 4}})");
    EXPECT_EQ(Logged(R"(The remote variable rating_filter_on_off keeps its value: "maybe" is not true or false)"), 1);
    EXPECT_EQ(SaveFile().GetLong("RemoteVariable_level_show_rate"), 9);
    EXPECT_TRUE(SaveFile().GetBool("RemoteVariable_rating_filter_on_off"));
    EXPECT_EQ(SaveFile().GetString("RemoteVariable_OPEN_AD_UNIT_ID"), "unit");
    EXPECT_EQ(SaveFile().GetLong("RemoteVariable_native_inter_frequency_capping"), 4);
}

TEST_F(RemoteConfigControlTest, ValuesServedAsTextReadAsTheTypedOnes) {
    const Json typed = Json::Parse(R"({"open_ad_on_off": true, "level_show_rate": 2, "open_ad_capping_time": -1,
        "OPEN_AD_UNIT_ID": "unit", "MEDIA_SOURCE_NON_ORGANIC": ["campaign"],
        "force_update_game_info": {"isEnabled": true, "minVersion": "1.2.0"}})");
    Json text;
    for (const auto& [key, value] : typed.AsObject()) text.Set(key, value.IsString() ? value : value.Dump());

    std::vector<std::vector<Json>> readings;
    for (const Json& served : {Json(Json::Members()), text, typed}) {
        Launch(Json(Json::Members{{"remote_config", served}}).Dump());
        ASSERT_TRUE(RemoteConfigControl::IsFetchDone());
        auto& values = readings.emplace_back();
        for (int i = 0; i <= static_cast<int>(native_inter_frequency_capping); ++i) {
            values.push_back(RemoteValue(static_cast<EnumRemoteVariable>(i)));
        }
        SaveFile().DeleteAll();
    }
    EXPECT_EQ(readings[1], readings[2]);
    for (const auto& [key, value] : typed.AsObject()) {
        const auto variable = static_cast<std::size_t>(EnumFromName<EnumRemoteVariable>(key).value());
        EXPECT_NE(readings[0][variable], readings[2][variable]) << key;
    }
}
