#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsTest.h"
#include "services/ads/MrecBannerController.h"
#include "services/ads/native/NativeBannerController.h"
#include "services/ads/native/NativeInterController.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string Android = R"("platform": "android")";
constexpr const char* BannerOn = R"("banner_native_on_off": true, "banner_native_refresh_time": 30)";

}  // namespace

class NativeAdsTest : public AdsTest {
protected:
    static NativeBannerController& Banner() { return NativeBannerController::Instance(); }

    // Shows the two interstitials after which it is the native ad's turn, and waits out the capping.
    void LaunchUntilNativeTurn(const std::string& others) {
        Launch(InterstitialsOn + std::string(R"(, "native_inter_frequency_capping": 2)"), others);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(TryInterstitial());
            RunSeconds(20);
        }
        TakeEvents();
        calls = 0;
    }
};

TEST_F(NativeAdsTest, TheFullScreenAdTakesItsTurnAndSilencesTheGame) {
    LaunchUntilNativeTurn(Android);
    EXPECT_FALSE(TryInterstitial());
    EXPECT_EQ(calls, 1);
    RunSeconds(1.1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_native_inter_call_show", "ad_native_inter_display"));
    EXPECT_TRUE(Audio::IsPaused());
    CloseAd();
    EXPECT_FALSE(Audio::IsPaused());

    EXPECT_FALSE(Ads().IsCanShowAOAWhenBackToGame());
    EXPECT_FALSE(TryInterstitial());
    EXPECT_THAT(TakeEvents(), ElementsAre("inters_call_show"));
}

TEST_F(NativeAdsTest, AnOrdinaryInterstitialStandsInWhenItIsNotReady) {
    for (const std::string& others : {
             std::string(R"("platform": "desktop")"),
             Android + R"(, "native_ads": {"full_screen": {"delay": 2}})",
             Android + R"(, "native_ads": {"full_screen": {"result": "broken"}})",
             Android + R"(, "java": {"missing_classes": ["com.example.nativefullscreen.NativeAdFullScreen"]})",
         }) {
        SCOPED_TRACE(others);
        LaunchUntilNativeTurn(others);
        EXPECT_FALSE(TryInterstitial());
        RunSeconds(1.1);
        EXPECT_TRUE(IsFullScreenUp());
        EXPECT_EQ(TakeRecords(Analytics).at(1).At("params").At("placement").AsString(), "native_inter");
    }
    EXPECT_EQ(Logged("[NativeInterController] Failed to parse ad event JSON: "), 1);
    EXPECT_EQ(Logged("Failed to initialize Android components for ads: "), 1);
}

TEST_F(NativeAdsTest, TheFullScreenAdNeedsAnAdUnitAndKeepsItsLast) {
    Launch("", Android + R"(, "fetch": {"result": "error"})");
    NativeInterController& native = NativeInterController::Instance();
    native.PreloadAd();
    EXPECT_EQ(Logged("Ad Unit ID is not set. Call SetAdUnitAndPreload first."), 1);
    native.SetAdUnitAndPreload("unit");
    native.SetAdUnitAndPreload("");
    native.LoadAndShowAd();
    RunFrames(2);
    EXPECT_TRUE(IsFullScreenUp());
}

TEST_F(NativeAdsTest, TheBannerShowsReportsAndKeepsItsScheduleWhileHidden) {
    Launch(BannerOn, Android);
    MrecBannerController::I().ShowSmallBanner();
    RunSeconds(10);
    Tap(RectOf("NativeBannerAd").Center());
    RunFrames(2);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ad_banner_request", "ad_banner_loaded", "ad_banner_impression", "ad_banner_clicked"));

    MrecBannerController::I().HideBanner();
    EXPECT_FALSE(IsUp("NativeBannerAd"));
    Banner().ShowNativeBanner();
    RunSeconds(19.7);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunSeconds(0.4);
    EXPECT_EQ(TakeEvents().at(0), "ad_banner_request");
}

TEST_F(NativeAdsTest, WithoutItsJavaSideTheBannerOnlyRequests) {
    for (const std::string& others :
         {std::string(), Android + R"(, "java": {"missing_classes": ["com.example.admoblibrary.NativeAdOverlay"]})"}) {
        Launch(BannerOn, others);
        Banner().ShowNativeBanner();
        RunSeconds(1);
        EXPECT_THAT(TakeEvents(), ElementsAre("ad_banner_request"));
    }
}

TEST_F(NativeAdsTest, BadRemoteValuesNeitherStopNorFloodTheBanner) {
    Launch(R"("banner_native_on_off": true, "banner_native_refresh_time": -5, "banner_native_size_json": "{oops",
              "banner_native_time_capping_json": "[1]")",
           Android);
    Banner().ShowNativeBanner();
    RunSeconds(2.5);
    EXPECT_TRUE(IsUp("NativeBannerAd"));
    EXPECT_EQ(std::ranges::count(TakeEvents(), "ad_banner_request"), 3);
}

TEST_F(NativeAdsTest, EventsThatCannotBeReadAreLoggedAndIgnored) {
    Launch();
    for (const char* broken : {"", "not json", "[]", R"({"eventName": "PaidEvent", "valueMicros": "many"})"}) {
        Banner().OnAdEvent(broken);
    }
    for (const char* unknown : {"{}", R"({"eventName": "AdOpened", "extra": 1})"}) Banner().OnAdEvent(unknown);
    EXPECT_EQ(Logged("[NativeBannerController] Failed to parse ad event JSON: "), 4);
    EXPECT_THAT(TakeRecords(Analytics), IsEmpty());

    Banner().OnAdEvent(R"({"eventName": "PaidEvent", "valueMicros": 1500000, "currencyCode": "USD"})");
    const std::vector<Json> lines = TakeRecords(Analytics);
    EXPECT_EQ(lines.at(0).At("params").Dump(), R"({"ad_type":"Admob_NativeBanner","value":1.5})");
    EXPECT_EQ(lines.at(1).At("params").At("ad_source").AsString(), "");
}

TEST_F(NativeAdsTest, ASecondControllerGivesWayToTheFirst) {
    Launch();
    const NativeInterController* first = &NativeInterController::Instance();
    const Ref<Object> second = Place(R"({"components": {"NativeInterController": {}}})");
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&NativeInterController::Instance(), first);
}

TEST_F(NativeAdsTest, AMessageIsAnAndroidToast) {
    Launch("", Android);
    AdsManager::ShowMessage("Hello");
    RunFrames(2);
    EXPECT_TRUE(std::ranges::any_of(World::FindAll<Text>(), [](Text* label) { return label->GetText() == "Hello"; }));
}
