#pragma once

#include "sdk/ads/AdNetwork.h"
#include "sdk/local/Outage.h"
#include "sdk/local/ads/AdSupply.h"

// The ad network, filled with house cards. Its section of the services file is "ad_network".
class LocalAdNetwork : public AdNetwork, public Entity {
public:
    explicit LocalAdNetwork(ServicesFile& file);

    void SetIosAppPauseOnBackground(bool) override { outage.Check(); }
    void SetRaiseEventsOnMainThread(bool) override { outage.Check(); }
    void SetTestDeviceIds(const std::vector<std::string>&) override { outage.Check(); }
    void Initialize(Callback<const std::optional<AdapterStates>&> onComplete) override;
    // The inspector is a line in the log. It fails before the start.
    void OpenAdInspector(Callback<const AdError&> onComplete) override;

    void Load(FullScreenFormat format, const std::string& adUnitId, const AdRequest& request,
              LoadCallback onComplete) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;

private:
    // One format, as its section describes it; it is out of order with the network, or by its own switch.
    struct Format {
        Format(ServicesFile& file, const std::string& key, const Outage& network);

        Outage outage;
        AdSupply supply;
    };

    Format& FormatOf(FullScreenFormat format);

    Outage outage;
    SdkStart start;
    Format interstitials, rewardedAds, appOpenAds, banners;
    bool isInitialized = false;
};
