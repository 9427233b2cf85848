#include "framework/catalogues/SkinAsset.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/Sdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/ServicesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnalyticsManagerTest : public ServicesTest {
protected:
    std::string PropertiesAt(const std::string& time) {
        LaunchAt(time);
        std::string properties;
        for (const std::string& line : TakeLines("analytics.jsonl")) {
            const Json json = Json::Parse(line);
            if (const Json* name = json.Find("property")) {
                properties += name->AsString() + '=' + json.At("value").AsString() + ' ';
            }
        }
        return properties;
    }
};

}  // namespace

TEST_F(AnalyticsManagerTest, UserPropertiesFollowTheCalendarAndTheHighestLevel) {
    EXPECT_EQ(PropertiesAt("2027-03-10T14:00:00"), "level=1 retent_type=0 days_played=1 ");
    AnalyticsManager::Instance().LogEvent_LevelStart(4, "TOLVANE");
    AnalyticsManager::Instance().LogEvent_LevelStart(1, "MIRRET");
    EXPECT_EQ(PropertiesAt("2027-04-10T15:00:00"), "level=5 retent_type=31 days_played=2 ");
    EXPECT_EQ(PropertiesAt("2027-04-10T23:59:00"), "level=5 retent_type=31 days_played=2 ");
    EXPECT_EQ(PropertiesAt("2027-04-11T00:01:00"), "level=5 retent_type=31 days_played=3 ");
}

TEST_F(AnalyticsManagerTest, EventsAreWrittenWithTheirParametersInOrder) {
    Launch();
    TakeLines("analytics.jsonl");
    auto& analytics = AnalyticsManager::Instance();
    analytics.LogEvent_LevelWin(3, "MIRRET");
    analytics.LogEvent_UnlockPencil(SkinContent{.id = 7});
    analytics.LogEventCheckPoint("3");
    analytics.LogAdsEvent("a", "Here", "");
    analytics.LogAdsEvent("b", "", "");
    analytics.LogAdsEvent("c", "", "oops");
    EXPECT_THAT(TakeLines("analytics.jsonl"),
                ElementsAre(R"({"event":"Level_Completed","params":{"Level":"3","ModelName":"MIRRET"}})",
                            R"({"event":"Unlock_Pencil","params":{"PencilName":"7"}})",
                            R"({"event":"check_point3","params":{}})",
                            R"({"event":"a","params":{"placement":"Here","error":""}})",
                            R"({"event":"b","params":{"placement":""}})", R"({"event":"c","params":{}})"));
}

TEST_F(AnalyticsManagerTest, AThrowingSdkNeverReachesTheCaller) {
    Launch(R"({"analytics": {"throws": true}})");
    AnalyticsManager::Instance().LogEvent_ButtonClick("Scr_InGame_Undo");
    EXPECT_EQ(Logged("SetUserproperties:days_played-1"), 1);
    EXPECT_GE(Logged("out of order"), 4);
    EXPECT_THAT(TakeLines("analytics.jsonl"), IsEmpty());
}

TEST_F(AnalyticsManagerTest, WithoutItsDependenciesNothingIsSetOrFetched) {
    Launch(R"({"analytics": {"dependencies": "unavailable_disabled"}})");
    EXPECT_EQ(Logged("Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
    EXPECT_EQ(Logged("SetUserproperties") + Logged("Fetching data..."), 0);
}

TEST_F(AnalyticsManagerTest, ADependencyCheckThatThrowsIsOneThatFails) {
    // The two calls that the services file leaves alone.
    struct Unusable : AnalyticsSdk {
        explicit Unusable(bool isCheckBroken) : isCheckBroken(isCheckBroken) {}
        void CheckAndFixDependencies(Callback<DependencyStatus> onDone) override {
            if (isCheckBroken) throw std::runtime_error("no check");
            onDone(DependencyStatus::Available);
        }
        void CreateDefaultApp() override { throw std::runtime_error("no app"); }
        void LogEvent(const std::string&, const Parameters&) override {}
        void SetUserProperty(const std::string&, const std::string&) override {}
        bool isCheckBroken;
    };
    const auto launchWith = [this](bool isCheckBroken) {
        Relaunch();
        Sdk::Install<AnalyticsSdk, Unusable>(isCheckBroken);
        RunStartUpHooks();
        RunSeconds(0.5);
    };

    launchWith(true);
    EXPECT_EQ(Logged("The analytics SDK failed in CheckAndFixDependencies: no check"), 1);
    EXPECT_EQ(Logged("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_EQ(Logged("Fetching data..."), 0);
    // Without its default app the SDK still counts as ready.
    launchWith(false);
    EXPECT_EQ(Logged("The analytics SDK failed in CreateDefaultApp: no app"), 1);
    EXPECT_EQ(Logged("Fetching data..."), 1);
}
