/*
 * Manages the life of one banner view: it is created on the first load, reused by later ones, and
 * dropped by `DestroyBanner` or a new creation. Outcomes reach the owner through the four
 * callbacks, and a network call that throws during a load arrives as an ordinary load failure.
 * Showing, hiding and destroying do nothing while there is no view.
 */
#include "services/ads/admob/AdmobBannerLoader.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/admob/AdmobEvents.h"

void AdmobBannerLoader::Describe(Fields& fields) { fields.Required("_bannerAdUnitId", _bannerAdUnitId); }

bool AdmobBannerLoader::IsCollapsible() const {
    // Without a view the answer is false, and the network is not asked.
    return _bannerView &&
           Sdk::Ask<AdNetwork>("BannerView.IsCollapsible", false, [this] { return _bannerView->IsCollapsible(); });
}

void AdmobBannerLoader::CreateBannerView(AdSize adSize, AdPosition adPosition) {
    Log::Info("Creating banner view : {}", _bannerAdUnitId);
    // The old view goes first, so a creation that then fails leaves no view at all.
    DestroyBanner();
    const auto create = [&](AdNetwork& sdk) { return sdk.CreateBannerView(_bannerAdUnitId, adSize, adPosition); };
    _bannerView = Sdk::Ask<AdNetwork>("CreateBannerView", std::unique_ptr<BannerView>(), create);
    // The failure is not reported here; `LoadBanner` finds the view missing and reports it.
    if (!_bannerView) return;
    ListenToAdEvents();
    Log::Info("Banner view created.");
}

void AdmobBannerLoader::LoadBanner(AdSize adSize, AdPosition adPosition, bool isCollapsible) {
    if (!_bannerView) CreateBannerView(adSize, adPosition);
    AdRequest request;
    // Asks for a banner that expands from the bottom. Otherwise the request carries no such key.
    if (isCollapsible) request.extras["collapsible"] = "bottom";
    Log::Info("Loading banner ad.");
    // False both when no view could be made and when the load call threw, so the owner hears of
    // either through `OnLoadFail`.
    const bool isAsked = _bannerView && Sdk::Try<AdNetwork>("BannerView.Load", [&] { _bannerView->Load(request); });
    if (!isAsked) FailLoad(AdmobEvents::FailedCall);
    // Comes last, so a view that the owner shows from within `OnLoadFail` is hidden again.
    HideBanner();
}

void AdmobBannerLoader::ShowBanner() {
    if (!_bannerView) return;
    Log::Info("Showing banner view.");
    Sdk::Try<AdNetwork>("BannerView.Show", [this] { _bannerView->Show(); });
}

void AdmobBannerLoader::HideBanner() {
    if (!_bannerView) return;
    Log::Info("Hiding banner view.");
    Sdk::Try<AdNetwork>("BannerView.Hide", [this] { _bannerView->Hide(); });
}

void AdmobBannerLoader::DestroyBanner() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    _bannerView.reset();
}

// The listeners sit in the view's own events, so a new view needs them added afresh.
void AdmobBannerLoader::ListenToAdEvents() {
    AdmobEvents::Watch(*this, *_bannerView, "Banner view", AdTypeEnum::Admob_Banner);
    _bannerView->onLoaded.Add(this, [this] {
        Log::Info("Banner view loaded an ad with response : {}", AdmobEvents::ResponseText(*_bannerView));
        OnLoadSuccess();
    });
    _bannerView->onLoadFailed.Add(this, &AdmobBannerLoader::FailLoad);
    _bannerView->onFullScreenOpened.Add(this, [this] { OnContentOpen(); });
    _bannerView->onFullScreenClosed.Add(this, [this] { OnContentClosed(); });
}

// Reached in two ways: from the network's own failure event, and directly from `LoadBanner` when
// the request could not be made.
void AdmobBannerLoader::FailLoad(const std::string& error) {
    Log::Error("Banner view failed to load an ad with error : {}", error);
    OnLoadFail();
}
