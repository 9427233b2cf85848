#include "engine/core/World.h"
#include "services/attribution/AttributionManager.h"
#include "services/rating/RateManager.h"
#include "services/rating/TrelkRate.h"
#include "support/ServicesTest.h"

using Trelk::Rate::RateManager;

namespace {

class RateManagerTest : public ServicesTest {
protected:
    static bool ShowsAfterALevel() {
        RateManager::I().CheckShowRate();
        return RateManager::I().IsShow();
    }
    void Show(const std::string& services = "{}") {
        Launch(services);
        RateManager::I().ShowPopup();
        RunSeconds(0.3);
    }
    int StorePages() const { return Logged("/store/apps/details?id=com.vunkel.game"); }
};

constexpr const char* AfterThreeLevels = R"({"remote_config": {"rating_filter_on_off": true, "level_show_rate": 3}})";

}  // namespace

TEST_F(RateManagerTest, ShowsOnceToAPaidUserWhoHasPlayedEnough) {
    Launch(AfterThreeLevels);
    AttributionManager::SetIsUserOrganic(false);
    EXPECT_FALSE(ShowsAfterALevel());
    EXPECT_FALSE(ShowsAfterALevel());
    EXPECT_TRUE(ShowsAfterALevel());
    RateManager::I().HidePopup();

    Launch(AfterThreeLevels);
    EXPECT_FALSE(ShowsAfterALevel());
    EXPECT_EQ(RateManager::CountCallRate(), 4);

    RateManager::SetIsCallShowRate(false);
    AttributionManager::SetIsUserOrganic(true);
    EXPECT_FALSE(ShowsAfterALevel());

    Launch();
    AttributionManager::SetIsUserOrganic(false);
    EXPECT_FALSE(ShowsAfterALevel());
}

TEST_F(RateManagerTest, TheLevelConditionCountsFromTheRemoteLevel) {
    Launch(AfterThreeLevels);
    EXPECT_FALSE(RateManager::I().ShowPopupWithLevelCondition(8, 0));
    EXPECT_FALSE(RateManager::I().ShowPopupWithLevelCondition(8, 4));
    EXPECT_TRUE(RateManager::I().ShowPopupWithLevelCondition(8, 5));
    EXPECT_TRUE(RateManager::I().ShowPopupWithLevelCondition(3, 0));
    RateManager::SetIsRated(true);
    EXPECT_FALSE(RateManager::I().ShowPopupWithLevelCondition(3, 0));
}

TEST_F(RateManagerTest, TheBackdropClosesItOnlyOnceItIsUpAndEvenWhileTimeStands) {
    Launch();
    int hides = 0;
    RateManager::OnHide().Add(&owner, [&hides] { ++hides; });
    Time::SetScale(0);
    RateManager::I().ShowPopup();
    RunFrames(3);
    Tap(At(0, 700));
    EXPECT_TRUE(RateManager::I().IsShow());

    RunSeconds(0.2);
    Tap(At(0, 700));
    EXPECT_FALSE(RateManager::I().IsShow());
    EXPECT_EQ(hides, 0);
    RunSeconds(0.25);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(Ui::Raycast(At(0, 700)).empty());
}

TEST_F(RateManagerTest, FewerThanFiveStarsOpenTheFeedbackViewOnce) {
    Show();
    Tap(Middle("Star4"));
    RunSeconds(0.3);
    EXPECT_EQ(Middle("Stars"), Middle("TopPoint"));
    EXPECT_EQ(World::Find("Question"), nullptr);

    Tap(Middle("Star2"));
    EXPECT_EQ(FindObject("Feedback").LocalScale().x, 1);
    EXPECT_TRUE(FindObject("Star2").Find("Lit")->IsActiveSelf());
    EXPECT_FALSE(FindObject("Star3").Find("Lit")->IsActiveSelf());

    Tap(Middle("SubmitGreen"));
    EXPECT_TRUE(RateManager::IsCallShowRate());
    EXPECT_FALSE(RateManager::IsRated());
}

TEST_F(RateManagerTest, FiveStarsStartOneReviewWithTheStorePageAsFallback) {
    Show(R"({"review": {"delay": 2}})");
    Tap(Middle("Star5"));
    Tap(Middle("Star5"));
    EXPECT_TRUE(RateManager::IsRated());
    EXPECT_FALSE(RateManager::I().IsShow());
    RunSeconds(5);
    Tap(Middle("Confirm"));
    RunFrames();
    EXPECT_EQ(Logged("Review of 5 stars"), 1);
    EXPECT_EQ(World::Find("ReviewForm"), nullptr);

    for (const std::string result : {"request_error", "launch_error"}) {
        const int before = StorePages();
        Show(R"({"review": {"result": ")" + result + "\"}}");
        Tap(Middle("Star5"));
        RunSeconds(1);
        EXPECT_EQ(StorePages(), before + 1) << result;
    }
}

TEST_F(RateManagerTest, AStarSwellsOnlyWhileThePressIsOnIt) {
    Show();
    const auto settledScale = [this] {
        RunSeconds(0.2);
        return FindObject("Star1").LocalScale().x;
    };
    Press(Middle("Star1"));
    EXPECT_FLOAT_EQ(settledScale(), 1.2f);
    MoveTo(At(0, 700));
    EXPECT_FLOAT_EQ(settledScale(), 1);
    MoveTo(Middle("Star1"));
    EXPECT_FLOAT_EQ(settledScale(), 1.2f);
    Release();
    EXPECT_FLOAT_EQ(settledScale(), 1);
}

TEST_F(RateManagerTest, TheLauncherShowsAPromptOfItsOwnToAnyone) {
    Launch();
    Object& launcher = Place(R"({"components": {"TrelkRate": {
        "ratePopup": "templates/services/rating-prompt.json", "canvasTrans": "."}}})");
    launcher.Require<TrelkRate>().CallRatePopup();
    EXPECT_TRUE(launcher.Child(0).Require<RateManager>().IsShow());
}
