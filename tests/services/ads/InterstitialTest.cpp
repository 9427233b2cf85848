/*
 * Checks interstitial requests from the call to the continuation: the switch and capping for each
 * kind of user, the mediation's ad, and the backfill used when the mediation has none.
 * TryInterstitial closes an ad that comes and counts the continuation in calls, which has to run
 * for a refused or failed request too. The event names show how far a request got. Reading them
 * empties the file, so some tests call TakeEvents just to drop what came before the request they
 * examine.
 */
#include "services/ads/AdsTest.h"
#include "services/ads/InterstitialAdsLoop.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/attribution/AttributionManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* MediationEmpty = R"("mediation": {"interstitial": {"result": "no_fill"}})";

}  // namespace

using InterstitialTest = AdsTest;

TEST_F(InterstitialTest, ReportsEachStepAndContinuesWhenClosed) {
    Launch(InterstitialsOn);
    Ads().ShowInterstitial(Counted(), "Screen_InGame_Undo");
    RunSeconds(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Ads().IsCanShowAOAWhenBackToGame());
    CloseAd();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());

    EXPECT_THAT(TakeEvents(Attribution), ElementsAre("af_inters_call_show", "af_inters_passed_capping_time",
                                                     "af_inters_available", "af_inters_displayed"));
    // Index 3 counts raw records, without the filter of TakeEvents, so the display event also has
    // to come before the revenue records.
    EXPECT_EQ(TakeRecords(Analytics).at(3).Dump(),
              R"({"event":"inters_displayed","params":{"placement":"Screen_InGame_Undo","error":""}})");
}

TEST_F(InterstitialTest, EachKindOfUserHasItsOwnCapping) {
    for (const auto& [isOrganic, capping] : {std::pair(true, 20), {false, 8}}) {
        SCOPED_TRACE(capping);
        Launch(InterstitialsOn + std::string(R"(, "inter_ad_on_off_user_paid": true,
                                                  "inter_ad_capping_time_user_paid": 8)"));
        AttributionManager::SetIsUserOrganic(isOrganic);
        ASSERT_TRUE(TryInterstitial());
        // Stops half a second short of the capping. The refused request must not restart it, or
        // the try half a second later would fail too.
        RunSeconds(capping - 0.5);
        TakeEvents();
        calls = 0;
        EXPECT_FALSE(TryInterstitial());
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(TakeEvents(), ElementsAre("inters_call_show"));
        EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
        RunSeconds(0.5);
        EXPECT_TRUE(TryInterstitial());
    }
}

TEST_F(InterstitialTest, IgnoringTheCappingPassesNeitherTheSwitchNorRemoveAds) {
    Launch(InterstitialsOn);
    ASSERT_TRUE(TryInterstitial());
    // Well inside the 20-second capping, so the next ad can come through ignoreCapping alone.
    RunSeconds(1);
    EXPECT_TRUE(TryInterstitial(true));
    RunSeconds(1);
    TakeEvents();

    AttributionManager::SetIsUserOrganic(false);
    // InterstitialsOn has no switch for this kind of user, and the request ends before its first
    // event. After RemoveAds, by contrast, the call is still reported.
    EXPECT_FALSE(TryInterstitial(true));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    AttributionManager::SetIsUserOrganic(true);
    AdsManager::RemoveAds();
    EXPECT_FALSE(TryInterstitial(true));
    EXPECT_THAT(TakeEvents(), ElementsAre("inters_call_show"));
    EXPECT_EQ(calls, 4);
}

TEST_F(InterstitialTest, AFailedDisplayContinuesAndReloadsWithoutCapping) {
    Launch(InterstitialsOn, R"("mediation": {"interstitial": {"result": "show_fails"}})");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(TryInterstitial());
        // Leaves time for the reload half a second after a failed show. The second attempt falls
        // within 20 seconds of the first and still passes, as a failed show starts no capping.
        RunSeconds(0.6);
        EXPECT_EQ(calls, attempt);
        EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
        EXPECT_THAT(TakeEvents(), ElementsAre("inters_call_show", "inters_passed_capping_time", "inters_available"));
    }
}

TEST_F(InterstitialTest, LoadsBackOffUpToAMinuteInRealTime) {
    Launch("", MediationEmpty);
    Time::SetScale(0);
    // Launch has run 1 second, so the first line waited for is the retry after 2 seconds, and the
    // gaps begin at 4. They double up to 64 and stay there.
    EXPECT_THAT(GapsBetween("Load Full Ads", 6), ElementsAre(4, 8, 16, 32, 64, 64));
}

TEST_F(InterstitialTest, TheFirstBackfillOnlyLoadsAndTheNextShows) {
    Launch(InterstitialsOn, MediationEmpty);
    EXPECT_FALSE(TryInterstitial());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Logged("Interstitial ad is not ready yet."), 1);

    // The request that showed nothing has started the capping all the same.
    TakeEvents();
    EXPECT_FALSE(TryInterstitial());
    EXPECT_THAT(TakeEvents(), ElementsAre("inters_call_show"));

    RunSeconds(20);
    EXPECT_TRUE(TryInterstitial());
    EXPECT_EQ(calls, 3);
    // The first two events belong to the mediation, which passes its capping and has no ad; the
    // four with image in their names come from the backfill.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("inters_call_show", "inters_passed_capping_time", "inters_image_call_show",
                            "inters_image_passed_capping_time", "inters_image_available", "inters_image_displayed"));

    // The backfill keeps a capping of its own, which the caller cannot waive.
    RunSeconds(1);
    EXPECT_FALSE(TryInterstitial(true));
    EXPECT_EQ(TakeEvents().back(), "inters_image_call_show");
    EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
}

TEST_F(InterstitialTest, TheNormalBackfillUnitHasThePlainEventNames) {
    Launch(InterstitialsOn, R"("ad_network": {"interstitial": {"result": "show_fails"}})");
    AdmobManager::Instance().ChangeInterstitailToNormalID();
    RunFrames();
    AdmobManager::Instance().ShowInterstitial(Counted(), "Test", false);
    EXPECT_THAT(TakeEvents(), ElementsAre("inters_call_show", "inters_passed_capping_time", "inters_available"));
    EXPECT_EQ(Logged("Interstitial ad failed to open full screen content with error : "), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame());
}

TEST_F(InterstitialTest, BackfillRetriesWaitInGameTime) {
    Launch("", R"("ad_network": {"interstitial": {"result": "broken", "failed_loads": 1}})");
    AdmobManager::Instance().LoadInterstitial();
    Time::SetScale(0);
    // Ten real seconds are far more than the first retry's 2, but no game time passes and the log
    // keeps one loading line. Once time runs again, that retry gives the first line found, and the
    // gaps after it are 4 and 8.
    RunSeconds(10);
    EXPECT_EQ(Logged("Interstitial ad failed to load an ad with error : No fill."), 1);
    EXPECT_EQ(Logged("Loading interstitial ad."), 1);
    Time::SetScale(1);
    EXPECT_THAT(GapsBetween("Unexpected error: Interstitial load event fired with null ad and null error.", 2),
                ElementsAre(4, 8));
}

TEST_F(InterstitialTest, TheLoopAsksAfterThePaidCappingFromItsLastRestart) {
    Launch(R"("inter_ad_on_off_user_organic": true, "inter_ad_capping_time_user_organic": 5,
              "is_enable_inter_ad_loop_user_organic": true, "inter_ad_capping_time_user_paid": 10)");
    Ads().InterstitialLoop().Show();
    RunSeconds(5);
    Ads().DelayShowInterstitialLoop();
    for (int round = 0; round < 2; ++round) {
        // The paid capping is 10 and the organic one 5, so the wait tells which is used. The ad
        // comes between 10.8 and 11.2 seconds after the restart; counted from Show, it would
        // already be up at this check.
        RunSeconds(10.8);
        EXPECT_FALSE(IsFullScreenUp());
        RunSeconds(0.4);
        CloseAd();
    }
    EXPECT_EQ(TakeRecords(Analytics).at(0).At("params").At("placement").AsString(), "Ads_Loop");

    AttributionManager::SetIsUserOrganic(false);
    // No loop switch is set for this kind of user, so Show leaves no loop running, the earlier one
    // included. Turning back to organic does not revive it.
    Ads().InterstitialLoop().Show();
    AttributionManager::SetIsUserOrganic(true);
    RunSeconds(15);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}
