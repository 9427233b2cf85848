#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "sdk/ads/AdNetwork.h"
#include "services/Service.h"

// Holds the one app-open ad, and loads the next when it closes. `AdsManager` decides when it shows.
class AdmobAOAManager : public Service<AdmobAOAManager> {
public:
    static AdmobAOAManager& I() { return Instance(); }

    // A load that fails is not tried again.
    void LoadAd();
    bool IsReadyToShow() const;
    void ShowAd();
    void DestroyAd();
    static std::string GetID();
    void LogResponseInfo() const;

private:
    // How long a loaded ad may be shown.
    static constexpr std::chrono::hours TIMEOUT{4};

    void OnCreate() override { BecomeInstance(); }
    void OnAdLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error);
    void RegisterEventHandlers(FullScreenAd& ad);

    LocalTime _expireTime;
    std::shared_ptr<FullScreenAd> _appOpenAd;
};
