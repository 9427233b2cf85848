/*
 * Checks when the banner and MREC views appear, where they are drawn and when they leave. They are
 * reached through the AdsManager facade, the zone of MrecBannerController and AdmobManager, and
 * several tests use more than one of these to see which gives way. The values passed to Launch
 * switch formats on and set timers, and the timed tests wait until just before and just after a
 * configured moment.
 */
#include "engine/core/Viewport.h"
#include "services/ads/AdsTest.h"
#include "services/ads/MrecBannerController.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/attribution/AttributionManager.h"

namespace {

constexpr const char* ViewsOn = R"("banner_ad_on_off": true, "mrec_ad_on_off": true)";
constexpr const char* ZoneOn = R"("mrec_ad_on_off": true, "mrec_banner_on_off_user_organic": true,
                                  "time_refresh_mrec_banner": 10, "time_auto_close_mrec_banner": 4)";
constexpr const char* CollapsibleOn = R"("banner_ad_on_off": true, "collapsible_ad_on_off": true,
    "time_refresh_collapsible_banner": 10, "time_auto_close_collap_banner": 4, "time_auto_close_normal_banner": 1)";

void ExpectRect(const Rect& actual, Vec2 topLeft, Vec2 size) {
    EXPECT_LT(glm::distance(actual.min, topLeft), 0.1f) << actual.min.x << ", " << actual.min.y;
    EXPECT_LT(glm::distance(actual.Size(), size), 0.1f) << actual.Width() << "x" << actual.Height();
}

}  // namespace

using AdViewsTest = AdsTest;

TEST_F(AdViewsTest, ShowAtThePlaceAndSizeAskedFor) {
    settings.windowSize = {1080, 2400};
    Launch(ViewsOn);
    ExpectRect(RectOf("BannerAd"), {0, 2250}, {1080, 150});
    Ads().ShowMRecAboveBanner();
    // In this 1080 by 2400 window the MREC is 600 by 500. Centring leaves (1080 - 600) / 2 = 240
    // at the left, and its top can travel 2400 - 500 = 1900, of which 0.85 is 1615.
    ExpectRect(RectOf("MrecAd"), {240, 1900 * 0.85f}, {600, 500});
    Ads().ShowMRec(AdViewPosition::TopRight);
    ExpectRect(RectOf("MrecAd"), {480, 0}, {600, 500});
    MrecBannerController::I().ShowMREC();
    ExpectRect(RectOf("MrecAd"), {240, 1900 * 0.885f}, {600, 500});
}

TEST_F(AdViewsTest, TheBannerSpansTheWindowAtEverySize) {
    const auto expectSpanning = [](Vec2 window) {
        const Rect area = Viewport::Area(), banner = RectOf("BannerAd");
        EXPECT_NEAR(banner.min.x, area.min.x, 0.1f) << window.x << "x" << window.y;
        EXPECT_NEAR(banner.Width(), area.Width(), 0.1f) << window.x << "x" << window.y;
        EXPECT_NEAR(banner.max.y, area.max.y, 0.1f) << window.x << "x" << window.y;
    };
    const Vec2 windows[] = {{360, 640}, {320, 748}, {480, 854}, {720, 1280}, {1080, 2400}, {1200, 1600}, {1600, 1200}};
    for (const Vec2 window : windows) {
        settings.windowSize = window;
        Launch(ViewsOn);
        expectSpanning(window);
    }
    // Once set, the width follows the window when it changes shape.
    for (const Vec2 window : {Vec2(1200, 1600), Vec2(360, 640)}) {
        Viewport::SetWindowSize(window);
        RunFrames(2);
        expectSpanning(window);
    }
}

TEST_F(AdViewsTest, NothingShowsWhenSwitchedOffOrRemoved) {
    for (const bool isRemoved : {false, true}) {
        // The first round has no remote values; the second has the switches on but the ads
        // removed. The removal comes before Launch, so it has to outlast the restart.
        if (isRemoved) AdsManager::RemoveAds();
        Launch(isRemoved ? ZoneOn + std::string(R"(, "banner_ad_on_off": true)") : "");
        AdsManager::OnShowMREC().Add(Counted());
        MrecBannerController::I().ShowBanner();
        Ads().ShowBanner();
        Ads().ShowMRec();
        EXPECT_FALSE(IsUp("BannerAd") || IsUp("MrecAd") || Ads().IsMrecShow());
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(AdViewsTest, AnMrecAskedForEarlyShowsOnceItHasLoaded) {
    Launch(ViewsOn, R"("mediation": {"mrec": {"delay": 2}})");
    Ads().ShowMRecAboveBanner();
    // IsMrecShow answers for the request, while IsUp looks for the view itself. Launch has used
    // one second of the two-second delay, so the request is still waiting for its ad.
    EXPECT_TRUE(Ads().IsMrecShow());
    EXPECT_FALSE(IsUp("MrecAd"));
    RunSeconds(2);
    EXPECT_TRUE(IsUp("MrecAd"));
    Ads().HideMRec();
    EXPECT_FALSE(IsUp("MrecAd") || Ads().IsMrecShow());
}

TEST_F(AdViewsTest, ABannerLoaderShowsTheBannerWhileEnabled) {
    Launch(ViewsOn);
    Object& loader = Place(R"({"components": {"BannerAdsLoader": {}}})");
    loader.SetActive(false);
    EXPECT_FALSE(IsUp("BannerAd"));
    loader.SetActive(true);
    EXPECT_TRUE(IsUp("BannerAd"));
}

TEST_F(AdViewsTest, TheZoneClosesItselfAndComesBackUntilHidden) {
    Launch(ZoneOn);
    Time::SetScale(0);
    MrecBannerController& zone = MrecBannerController::I();
    zone.ShowBanner();
    ExpectRect(Ui::ScreenRect(FindObject("MrecZone")), {0, 560}, {540, 400});
    EXPECT_FALSE(Ads().IsMrecShow());
    // The waits add up to 3.9, 4.1, 9.9 and 10.1 seconds, either side of the closing at 4 and the
    // return at 10. The time scale is 0, so the zone has to run on real time.
    for (const auto& [wait, isUp] : {std::pair(3.9, true), {0.2, false}, {5.8, false}, {0.2, true}}) {
        RunSeconds(wait);
        EXPECT_EQ(IsUp("MrecAd"), isUp);
        EXPECT_EQ(IsUp("MrecZone"), isUp);
    }
    TapOn("CloseMrec");
    EXPECT_FALSE(IsUp("MrecAd"));

    zone.HideBanner();
    // Longer than the 10-second refresh, so a zone that was still running would have come back.
    RunSeconds(11);
    EXPECT_FALSE(IsUp("MrecAd"));
    // ZoneOn has the zone's switch for organic users alone, so the next call shows nothing.
    AttributionManager::SetIsUserOrganic(false);
    zone.ShowBanner();
    EXPECT_FALSE(IsUp("MrecAd"));
}

TEST_F(AdViewsTest, TheZoneLoadsAMissingMrecAndLeavesTheFacadesAlone) {
    Launch(ZoneOn, R"("mediation": {"mrec": {"failed_loads": 1}})");
    MrecBannerController::I().ShowBanner();
    // The MREC that failed its first load turns up between 9 and 11 seconds, around the zone's
    // refresh at 10.
    RunSeconds(9);
    EXPECT_FALSE(IsUp("MrecAd"));
    RunSeconds(2);
    EXPECT_TRUE(IsUp("MrecAd"));

    Ads().ShowMRec(AdViewPosition::TopLeft);
    EXPECT_FALSE(IsUp("MrecZone"));
    MrecBannerController::I().ShowBanner();
    // Runs past both the 4-second closing and the 10-second refresh, neither of which may hide or
    // move the view that the facade has placed.
    RunSeconds(15);
    ExpectRect(RectOf("MrecAd"), {0, 0}, {300, 250});
}

TEST_F(AdViewsTest, TheCollapsibleBannerTakesTurnsWithTheMediations) {
    Launch(CollapsibleOn);
    AdmobManager::Instance().ShowBanner();
    // The collapsible banner closes at 4 seconds and is created again at 10; the checks fall at
    // 3.9, 4.2 and 10.2 seconds.
    RunSeconds(3.9);
    EXPECT_EQ(Logged("Banner view paid 150 USD."), 1);
    EXPECT_EQ(Logged("Destroying banner view."), 0);
    RunSeconds(0.3);
    EXPECT_EQ(Logged("Destroying banner view."), 1);
    EXPECT_TRUE(IsUp("BannerAd"));
    RunSeconds(6);
    EXPECT_EQ(Logged("Creating banner view : vunkel-collapsible"), 2);

    AdmobManager::Instance().HideBanner();
    RunSeconds(11);
    EXPECT_FALSE(IsUp("BannerAd"));
}

TEST_F(AdViewsTest, ACollapsibleBannerThatFailsGivesWayToTheMediations) {
    Launch(CollapsibleOn, R"("ad_network": {"banner": {"result": "no_fill"}})");
    // Hidden first, so that the banner seen at the end must have been brought up by the failure.
    Ads().HideBanner();
    AdmobManager::Instance().ShowBanner();
    RunFrames(3);
    EXPECT_EQ(Logged("Banner view failed to load an ad with error : No fill."), 1);
    EXPECT_TRUE(IsUp("BannerAd"));
}

TEST_F(AdViewsTest, TheNetworksMrecLoadsOnlyForANewPosition) {
    Launch(ViewsOn);
    AdmobManager& admob = AdmobManager::Instance();
    // Bottom loads nothing, the first Center loads, and the second finds the position unchanged,
    // which leaves one loading line in the log.
    admob.ShowMREC(AdPosition::Bottom);
    RunFrames(2);
    EXPECT_FALSE(admob.IsMrecLoaded());
    admob.ShowMREC(AdPosition::Center);
    admob.ShowMREC(AdPosition::Center);
    RunFrames(2);
    EXPECT_EQ(Logged("Loading banner ad."), 1);
    ExpectRect(RectOf("MrecAd"), {120, 355}, {300, 250});
    admob.HideMREC();
    EXPECT_FALSE(IsUp("MrecAd") || admob.IsMrecShow());
}
