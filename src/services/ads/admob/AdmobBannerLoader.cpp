#include "services/ads/admob/AdmobBannerLoader.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/admob/AdmobEvents.h"

void AdmobBannerLoader::Describe(Fields& fields) { fields.Required("_bannerAdUnitId", _bannerAdUnitId); }

void AdmobBannerLoader::CreateBannerView(AdSize adSize, AdPosition adPosition) {
    Log::Info("Creating banner view : {}", _bannerAdUnitId);
    DestroyBanner();
    _bannerView = Sdk::Get<AdNetwork>().CreateBannerView(_bannerAdUnitId, adSize, adPosition);
    ListenToAdEvents();
    Log::Info("Banner view created.");
}

void AdmobBannerLoader::LoadBanner(AdSize adSize, AdPosition adPosition, bool isCollapsible) {
    if (!_bannerView) CreateBannerView(adSize, adPosition);
    AdRequest request;
    if (isCollapsible) request.extras["collapsible"] = "bottom";
    Log::Info("Loading banner ad.");
    _bannerView->Load(request);
    HideBanner();
}

void AdmobBannerLoader::ShowBanner() {
    if (!_bannerView) return;
    Log::Info("Showing banner view.");
    _bannerView->Show();
}

void AdmobBannerLoader::HideBanner() {
    if (!_bannerView) return;
    Log::Info("Hiding banner view.");
    _bannerView->Hide();
}

void AdmobBannerLoader::DestroyBanner() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    _bannerView.reset();
}

void AdmobBannerLoader::ListenToAdEvents() {
    AdmobEvents::Watch(*this, *_bannerView, "Banner view", AdTypeEnum::Admob_Banner);
    _bannerView->onLoaded.Add(this, [this] {
        Log::Info("Banner view loaded an ad with response : {}", AdmobEvents::ResponseText(*_bannerView));
        OnLoadSuccess();
    });
    _bannerView->onLoadFailed.Add(this, [this](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : {}", error);
        OnLoadFail();
    });
    _bannerView->onFullScreenOpened.Add(this, [this] { OnContentOpen(); });
    _bannerView->onFullScreenClosed.Add(this, [this] { OnContentClosed(); });
}
