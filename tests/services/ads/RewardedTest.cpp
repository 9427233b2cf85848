#include "engine/core/Pointer.h"
#include "services/ads/AdsTest.h"

using testing::ElementsAre;

using RewardedTest = AdsTest;

TEST_F(RewardedTest, GrantsOnlyAfterTheCountdownEvenWithAdsRemoved) {
    Launch();
    AdsManager::RemoveAds();
    Time::SetScale(0);
    Ads().ShowRewarded(Counted(), "Test");
    RunSeconds(2.8);
    CloseAd();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
    EXPECT_THAT(TakeEvents(), ElementsAre("rewarded_call_show", "rewarded_available", "rewarded_ad_displayed"));

    Ads().ShowRewarded(Counted(), "Test");
    RunSeconds(3.1);
    TapOn("Collect");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsFullScreenUp());
    EXPECT_EQ(TakeEvents().back(), "rewarded_ad_completed");
}

TEST_F(RewardedTest, TakesAllInputAndPostponesTheNextInterstitial) {
    Launch(InterstitialsOn);
    PlaceCanvas(R"({"name": "Below", "anchor": "stretch", "components": {"Image": {}, "Button": {}}})");
    Find<Button>("Below").onClick.Add(Counted());
    Press({5, 955});
    Ads().ShowRewarded(nullptr, "Test");
    MoveTo({6, 955});
    EXPECT_FALSE(Pointer::IsHeld());
    Tap({5, 955});
    TapOn("Picture");
    EXPECT_EQ(Logged("Rewarded ad clicked"), 1);
    CloseAd();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(TryInterstitial());
}

TEST_F(RewardedTest, TheBackfillLoadsAtTheFirstRequestAndGrantsAtTheSecond) {
    Launch("", R"("mediation": {"rewarded": {"result": "no_fill"}})");
    Ads().ShowRewarded(Counted(), "Test");
    EXPECT_THAT(TakeEvents(), ElementsAre("rewarded_call_show", "rewarded_call_show"));
    EXPECT_FALSE(IsFullScreenUp());
    EXPECT_FALSE(Ads().IsCanShowAOAWhenBackToGame());

    Ads().ShowRewarded(Counted(), "Test");
    RunSeconds(3.1);
    CloseAd();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
    EXPECT_EQ(TakeEvents(Attribution).back(), "af_rewarded_ad_completed");
    EXPECT_EQ(Logged("Rewarded ad granted a reward: 1 Reward"), 1);
    RunSeconds(0.6);
    EXPECT_EQ(Logged("Rewarded ad loaded with response : "), 2);
}

TEST_F(RewardedTest, RecoversFromFailedLoadsAndGrantsNothingForAFailedDisplay) {
    Launch("", R"("mediation": {"rewarded": {"result": "show_fails", "failed_loads": 2}})");
    RunSeconds(5.4);
    EXPECT_EQ(Logged("Rewarded ad loaded"), 0);
    RunSeconds(0.4);
    EXPECT_EQ(Logged("Rewarded ad loaded"), 1);

    Ads().ShowRewarded(Counted(), "Test");
    RunSeconds(4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
    EXPECT_EQ(Logged("Rewarded ad loaded"), 2);
}
