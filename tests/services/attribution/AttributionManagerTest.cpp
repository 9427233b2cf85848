#include <fmt/core.h>

#include "engine/storage/Storage.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/AttributionManager.h"
#include "support/ServicesTest.h"

namespace {

class AttributionManagerTest : public ServicesTest {
protected:
    // What a launch announces; nothing when it decides nothing.
    std::string Announced(const std::string& data, const std::string& sources, const std::string& fetch = "{}") {
        Relaunch(fmt::format(R"({{"conversion_data": {}, "remote_config": {{"MEDIA_SOURCE_NON_ORGANIC": {}}},
                                  "fetch": {}}})",
                             data, sources, fetch));
        announced.clear();
        AttributionManager::OnAttributionDataProcessed().Add(&owner, [this](const std::string& source, bool isOrganic) {
            announced += source + (isOrganic ? " is organic" : " is paid");
        });
        RunStartUpHooks();
        RunSeconds(3);
        return announced;
    }

    std::string announced;
};

constexpr const char* FromCampaign = R"({"media_source": "campaign"})";

}  // namespace

TEST_F(AttributionManagerTest, OnlyAListedSourceMakesAUserPaid) {
    const std::array<const char*, 3> cases[] = {
        {FromCampaign, R"(["other", "campaign"])", "campaign is paid"},
        {FromCampaign, R"(["Campaign"])", "campaign is organic"},
        {FromCampaign, R"(["campaign", 5])", "campaign is organic"},
        {FromCampaign, R"("[broken")", "campaign is organic"},
        {FromCampaign, R"("null")", "campaign is organic"},
        {"{}", R"(["campaign"])", "organic is organic"},
        {R"({"media_source": null})", R"(["campaign"])", "organic is organic"},
    };
    for (const auto& [data, sources, expected] : cases) {
        SaveFile().DeleteAll();
        EXPECT_EQ(Announced(data, sources), expected) << data << sources;
    }
}

TEST_F(AttributionManagerTest, TheDecisionWaitsForGoodDataAndAFetchAndThenStands) {
    EXPECT_EQ(Announced(R"("{broken")", R"(["campaign"])"), "");
    EXPECT_EQ(Announced(FromCampaign, R"(["campaign"])", R"({"result": "error"})"), "");
    EXPECT_TRUE(AttributionManager::IsUserOrganic());

    EXPECT_EQ(Announced(FromCampaign, R"(["campaign"])", R"({"delay": 2})"), "campaign is paid");
    EXPECT_EQ(Announced("{}", "[]", R"({"result": "error"})"), "campaign is paid");

    AppsFlyerManager::Instance().onConversionDataSuccess("{}");
    EXPECT_EQ(announced, "campaign is paid");
}
