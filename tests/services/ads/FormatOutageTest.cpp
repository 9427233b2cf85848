#include <functional>

#include "engine/core/AppSlot.h"
#include "sdk/Sdk.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/ads/AdNetwork.h"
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

// The mediation of the services file, with an interstitial and a rewarded ad that load at once and whose shows use
// the load up and throw: the services file cannot make a show alone fail.
class ShowsThrow : public AdMediation {
public:
    struct FullScreen : MediatedFullScreen {
        void Load(const std::string&) override { ++loads; }
        bool IsReady(const std::string&) const override { return loads > shows; }
        void Show(const std::string&) override {
            ++shows;
            throw std::runtime_error("no show");
        }
        int loads = 0, shows = 0;
    };

    explicit ShowsThrow(std::shared_ptr<AdMediation> local) : local(std::move(local)) {}

    void SetUserId(const std::string&) override {}
    void Initialize() override { onInitialized.Raise(); }
    bool IsInitialized() const override { return true; }
    float ScreenDensity() const override { return local->ScreenDensity(); }
    MediatedFullScreen& Interstitial() override { return interstitial; }
    MediatedFullScreen& Rewarded() override { return rewarded; }
    MediatedFullScreen& AppOpen() override { return local->AppOpen(); }
    MediatedView& Banner() override { return local->Banner(); }
    MediatedView& Mrec() override { return local->Mrec(); }

    FullScreen interstitial, rewarded;

private:
    std::shared_ptr<AdMediation> local;
};

// The ad network of the services file, whose full-screen ads load at once and throw when shown.
class NetworkShowsThrow : public AdNetwork {
public:
    struct Ad : FullScreenAd {
        std::optional<ResponseInfo> GetResponseInfo() const override { return std::nullopt; }
        bool CanShow() const override { return true; }
        void Show(Callback<const AdReward&>) override { throw std::runtime_error("no show"); }
    };

    explicit NetworkShowsThrow(std::shared_ptr<AdNetwork> local) : local(std::move(local)) {}

    void SetIosAppPauseOnBackground(bool) override {}
    void SetRaiseEventsOnMainThread(bool) override {}
    void SetTestDeviceIds(const std::vector<std::string>&) override {}
    void Initialize(Callback<const std::optional<AdapterStates>&> onComplete) override { onComplete(AdapterStates()); }
    void OpenAdInspector(Callback<const AdError&> onComplete) override { local->OpenAdInspector(onComplete); }
    void Load(FullScreenFormat format, const std::string&, const AdRequest&, LoadCallback onComplete) override {
        ++loads[format];
        onComplete(std::make_shared<Ad>(), std::nullopt);
    }
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override {
        return local->CreateBannerView(adUnitId, size, position);
    }

    std::map<FullScreenFormat, int> loads;

private:
    std::shared_ptr<AdNetwork> local;
};

}  // namespace

class FormatOutageTest : public AdsTest {
protected:
    // Starts the services with `Fake` in front of the `Interface` of the services file.
    template <class Interface, class Fake>
    Fake& LaunchWith(const std::string& others) {
        Relaunch(R"({"remote_config": {)" + std::string(InterstitialsOn) + "}" + others + "}");
        Fake& fake = Sdk::Install<Interface, Fake>(AppSlot<std::shared_ptr<Interface>>());
        RunStartUpHooks();
        RunSeconds(1);
        return fake;
    }

    // Asks for an interstitial and then for a rewarded ad, whose shows throw. Each runs what a show that fails runs,
    // once: the interstitial's continuation, and no reward; the app-open ad is let back in, and the format loads again
    // half a second later. `loads` counts a format's loads; with `isLoadedOnRequest`, a first request loads the ad.
    void ExpectEachShowToFail(const std::function<int(bool isRewarded)>& loads, bool isLoadedOnRequest) {
        const auto ask = [&](bool isRewarded) {
            if (isRewarded) return Ads().ShowRewarded(Counted(), "Test");
            Ads().ShowInterstitial(Counted(), "Test", true);
        };
        for (const bool isRewarded : {false, true}) {
            if (isLoadedOnRequest) ask(isRewarded);
            calls = 0;
            const int before = loads(isRewarded);
            ask(isRewarded);
            EXPECT_EQ(calls, isRewarded ? 0 : 1) << isRewarded;
            EXPECT_TRUE(Ads().IsCanShowAOAWhenBackToGame()) << isRewarded;
            RunSeconds(1);
            EXPECT_EQ(loads(isRewarded) - before, 1) << isRewarded;
            EXPECT_EQ(calls, isRewarded ? 0 : 1) << isRewarded;
        }
    }
};

TEST_F(FormatOutageTest, AShowThatThrowsTakesTheRoadOfAShowThatFails) {
    ShowsThrow& mediation = LaunchWith<AdMediation, ShowsThrow>("");
    ExpectEachShowToFail(
        [&](bool isRewarded) { return (isRewarded ? mediation.rewarded : mediation.interstitial).loads; }, false);
    EXPECT_EQ(Logged("The mediation SDK failed in Interstitial.Show: no show"), 1);
    EXPECT_EQ(Logged("The mediation SDK failed in Rewarded.Show: no show"), 1);

    // The backfill's, where the mediation has no ad.
    NetworkShowsThrow& network = LaunchWith<AdNetwork, NetworkShowsThrow>(
        R"(, "mediation": {"interstitial": {"result": "no_fill"}, "rewarded": {"result": "no_fill"}})");
    ExpectEachShowToFail(
        [&](bool isRewarded) {
            return network.loads[isRewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial];
        },
        true);
    EXPECT_EQ(Logged("The ad-network SDK failed in Show: no show"), 2);
    EXPECT_EQ(Logged("Interstitial ad failed to open full screen content with error : no show"), 1);
    EXPECT_EQ(Logged("Rewarded ad failed to open full screen content with error : no show"), 1);
}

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
