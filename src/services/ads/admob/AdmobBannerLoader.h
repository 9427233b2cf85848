#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/ads/AdNetwork.h"

// Holds one banner view of the ad network, and tells its owner what happens to it.
class AdmobBannerLoader : public Component {
public:
    void Describe(Fields& fields) override;

    void SetID(std::string id) { _bannerAdUnitId = std::move(id); }
    bool IsCollapsible() const;
    // In place of the view there is.
    void CreateBannerView(AdSize adSize, AdPosition adPosition);
    // The size and the position count only where there is no view yet. The ad stays hidden until `ShowBanner`.
    void LoadBanner(AdSize adSize, AdPosition adPosition, bool isCollapsible);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    Callback<> OnLoadFail, OnLoadSuccess, OnContentOpen, OnContentClosed;

private:
    void ListenToAdEvents();
    void FailLoad(const std::string& error);

    std::string _bannerAdUnitId;
    std::unique_ptr<BannerView> _bannerView;
};
