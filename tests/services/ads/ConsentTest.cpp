/*
 * Checks how consent holds back the two ad SDKs and the game's clock. The services file sets how
 * the consent update and its form behave; the tests read Time::Scale to see whether the game is
 * held and count log lines to see which SDK has started. Those counts run on across the relaunches
 * within a test, so the expected numbers grow with the launches. A stored answer carries over as
 * well, until it is reset.
 */
#include "engine/core/Device.h"
#include "services/ads/AdsTest.h"
#include "services/ads/consent/GoogleMobileAdsConsentController.h"
#include "services/ads/consent/GoogleMobileAdsController.h"

using namespace Brenu::GoogleMobileAds;

namespace {

const std::string Required = R"("consent": "required")";
constexpr const char* MediationUp = "MAX SDK Initialized";
constexpr const char* NetworkUp = "Google Mobile Ads initialization complete.";

}  // namespace

using ConsentTest = AdsTest;

TEST_F(ConsentTest, WhereNoneIsNeededTheGameIsNotKeptWaiting) {
    Begin();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Logged("Google Mobile Ads consent updated: NotRequired"), 1);
    EXPECT_EQ(Logged(MediationUp) + Logged(NetworkUp), 2);
}

TEST_F(ConsentTest, TheFormHoldsTheGameAndTheAdsAndIsAskedOnce) {
    Launch("", Required);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Logged(MediationUp) + Logged(NetworkUp), 0);
    TapOn("Decline");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Logged(MediationUp) + Logged(NetworkUp), 2);

    // The stored answer starts the SDKs without waiting for the update.
    Begin("", Required + R"(, "consent_form": {"delay": 5})");
    // The five-second delay has hardly begun, so a game running here has not waited for the form.
    // The 6 seconds that follow run past the delay to catch a form that comes late.
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(6);
    EXPECT_FALSE(IsUp("ConsentForm"));
    EXPECT_EQ(Logged("Google Mobile Ads Initializing."), 2);

    GoogleMobileAdsConsentController::Instance().ResetConsentInformation();
    Launch("", Required);
    EXPECT_TRUE(IsUp("ConsentForm"));
}

TEST_F(ConsentTest, AfterThirtySecondsTheGameGoesOnWithoutAds) {
    Launch("", Required);
    // Launch has already run 1 second, so this wait ends at 29.8 and the next at 30.2, either side
    // of the 30 seconds.
    RunSeconds(28.8);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Logged(MediationUp), 0);
    TapOn("Accept");
    EXPECT_EQ(Logged(MediationUp), 1);
}

TEST_F(ConsentTest, AnErrorStillStartsTheAds) {
    int launches = 0;
    for (const std::string& others :
         {std::string(R"("consent": "error")"), Required + R"(, "consent_form": {"fails": true})"}) {
        Launch("", others);
        ++launches;
        EXPECT_EQ(Logged("Failed to gather consent with error: "), launches);
        EXPECT_EQ(Logged(MediationUp), launches);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ConsentTest, AFailedStartOfEitherSdkCanBeMadeGood) {
    Launch("", R"("mediation": {"failed_starts": 1}, "ad_network": {"failed_starts": 1})");
    EXPECT_EQ(Logged("Google Mobile Ads initialization failed."), 1);
    // The second call must not start the SDK over again: the log may hold one NetworkUp line.
    for (int i = 0; i < 2; ++i) GoogleMobileAdsController::Instance().InitializeGoogleMobileAds();
    Device::Current().reachability = Reachability::NotReachable;
    // Without a connection the retry leaves the mediation down; the same call brings it up once
    // the reachability is LocalNetwork.
    Ads().TryToReInit();
    RunFrames(2);
    EXPECT_EQ(Logged(NetworkUp), 1);
    EXPECT_EQ(Logged(MediationUp), 0);

    Device::Current().reachability = Reachability::LocalNetwork;
    Ads().TryToReInit();
    RunFrames(2);
    EXPECT_EQ(Logged(MediationUp), 1);
}

TEST_F(ConsentTest, TheSdksStartOnceWhicheverControllerAsks) {
    Launch("", R"("ad_network": {"delay": 2})");
    // The second pair of controllers arrives 1 second into the two-second delay, and the 3 seconds
    // after that run past its end.
    Place(R"({"components": {"Brenu.GoogleMobileAds.GoogleMobileAdsConsentController": {},
                             "Brenu.GoogleMobileAds.GoogleMobileAdsController": {"_consentController": "."}}})");
    RunSeconds(3);
    GoogleMobileAdsController::Instance().InitializeGoogleMobileAds();
    RunFrames(2);
    EXPECT_EQ(Logged("Google Mobile Ads Initializing."), 1);
    EXPECT_EQ(Logged(NetworkUp), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConsentTest, ThePrivacyButtonShowsOnlyWhenRequiredAndChangesTheAnswer) {
    const std::string button = R"({"template": "templates/services/privacy-button.json", "position": [0, 800]})";
    Launch();
    PlaceCanvas(button);
    EXPECT_FALSE(IsUp("PrivacyButton"));

    Begin("", Required);
    PlaceCanvas(button);
    RunSeconds(1);
    TapOn("Accept");
    // Accept was tapped above, so the first round finds the mark under Accept and taps Decline;
    // the second finds it under Decline and taps Accept.
    for (const auto& [chosen, other] : {std::pair("Accept", "Decline"), {"Decline", "Accept"}}) {
        TapOn("PrivacyButton");
        EXPECT_EQ(FindObject("Chosen").Parent()->name, chosen);
        TapOn(other);
    }
    EXPECT_EQ(Logged("Privacy form opened successfully."), 2);
}
