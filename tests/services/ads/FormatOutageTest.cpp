#include "services/ads/AdsTest.h"

using testing::ElementsAre;

namespace {

// A format whose every call throws, as the services file makes it.
struct Outage {
    const char* format;
    // The other members of the services file.
    const char* others;
    // The line of the log that each failed load writes.
    const char* failure;
};

std::string OutOfOrder(const Outage& outage) {
    const std::string format = outage.format;
    const std::size_t dot = format.find('.');
    std::string services =
        "\"" + format.substr(0, dot) + R"(": {")" + format.substr(dot + 1) + R"(": {"throws": true}})";
    return *outage.others ? services + ", " + outage.others : services;
}

}  // namespace

using FormatOutageTest = AdsTest;

TEST_F(FormatOutageTest, AFullScreenFormatThatThrowsFailsItsLoadsAndItsRequestsGoOn) {
    constexpr const char* EmptyMediation =
        R"("mediation": {"interstitial": {"result": "no_fill"}, "rewarded": {"result": "no_fill"}})";
    constexpr const char* ThrownLoad = "ad failed to load an ad with error : The ad network could not be called.";
    const Outage outages[] = {
        {"mediation.interstitial", "", "The mediation SDK failed in Interstitial.Load"},
        {"mediation.rewarded", "", "The mediation SDK failed in Rewarded.Load"},
        {"ad_network.interstitial", EmptyMediation, ThrownLoad},
        {"ad_network.rewarded", EmptyMediation, ThrownLoad},
    };
    for (const Outage& outage : outages) {
        Launch(InterstitialsOn, OutOfOrder(outage));
        const std::string_view format = outage.format;
        const bool isRewarded = format.ends_with("rewarded");
        calls = 0;
        const auto ask = [&] {
            if (isRewarded) return Ads().ShowRewarded(Counted(), "Test");
            Ads().ShowInterstitial(Counted(), "Test", false);
        };
        // The mediation loads from its start, the backfill from the first request. Each load fails, and is tried
        // again after 2, 4, 8 and up to 64 s, as one that finds no fill is.
        if (format.starts_with("ad_network")) ask();
        EXPECT_THAT(GapsBetween(outage.failure, 2), ElementsAre(4, 8)) << format;
        if (format.starts_with("mediation")) ask();
        // An interstitial's continuation runs at once, and no reward is granted.
        EXPECT_EQ(calls, isRewarded ? 0 : 1) << format;
        EXPECT_FALSE(IsFullScreenUp()) << format;
    }
}

TEST_F(FormatOutageTest, AViewOrAnAppOpenAdThatThrowsNeverLoadsAndIsNotTriedAgain) {
    constexpr const char* Views = R"("banner_ad_on_off": true, "mrec_ad_on_off": true, "open_ad_on_off": true)";
    const Outage outages[] = {
        {"mediation.banner", "", "The mediation SDK failed in Banner.Create"},
        {"mediation.mrec", "", "The mediation SDK failed in Mrec.Create"},
        {"ad_network.app_open", "",
         "App open ad failed to load an ad with error : The ad network could not be called."},
    };
    for (const Outage& outage : outages) {
        const int before = Logged(outage.failure);
        Launch(Views, OutOfOrder(outage));
        Ads().ShowBanner();
        Ads().ShowMRecAboveBanner();
        Ads().ShowAOA(false);
        RunSeconds(70);
        EXPECT_EQ(Logged(outage.failure) - before, 1) << outage.format;
    }
}
