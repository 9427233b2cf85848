/*
 * Runs the collapsible banner and the MREC. IE_RefreshBanner loads a collapsible at an interval;
 * when one arrives it takes the place of the mediation's banner until IE_AutoCloseBanner destroys
 * it and gives the place back. A failed load gives it back as well. _isBannerShowing says whether
 * the game wants a banner at all, and _isCollapsibleShow whether the collapsible has its turn.
 */
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdmobBannerLoader.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

bool IsMrecAllowed() { return !AdsManager::IsRemoveAds() && RemoteValue(EnumRemoteVariable::mrec_ad_on_off).AsBool(); }

}  // namespace

AdmobBannerLoader& AdmobManager::CollapsibleLoader() const { return *_collapsibleLoader; }

void AdmobManager::ShowBanner() {
    if (AdsManager::IsRemoveAds()) return;
    _isBannerShowing = true;
    ShowBannerCustomRefresh();
}

void AdmobManager::ShowBannerSmall() {
    if (AdsManager::IsRemoveAds()) return;
    _isBannerShowing = true;
    AdsManager::Instance().ShowBanner();
}

void AdmobManager::ReloadBanner() {
    if (_isBannerShowing) ShowBannerCustomRefresh();
}

void AdmobManager::ShowBannerCustomRefresh() {
    // Without this, a second call would leave two refresh loops running side by side.
    StopAllRoutines();
    if (RemoteValue(EnumRemoteVariable::collapsible_ad_on_off).AsBool()) {
        Start(IE_RefreshBanner());
    } else {
        AdsManager::Instance().ShowBanner();
    }
}

void AdmobManager::HideBanner() {
    // Cleared first, so that a load still under way is ignored by the handlers when it ends.
    _isBannerShowing = false;
    StopAllRoutines();
    _collapsibleLoader->HideBanner();
    _collapsibleLoader->DestroyBanner();
    AdsManager::Instance().HideBanner();
}

Routine AdmobManager::IE_RefreshBanner() {
    co_await Until([this] { return _isInitialized; });
    while (true) {
        // No banner is loaded while the mediation's MREC is up; the loop looks again one interval
        // later.
        if (!AdsManager::Instance().IsMrecShow()) {
            _collapsibleLoader->LoadBanner(AdSize::AnchoredAdaptiveFullWidth, AdPosition::Bottom, true);
            if (_isCollapsibleShow) _collapsibleLoader->ShowBanner();
        }
        co_await RealSeconds(AdRules::RemoteInterval(EnumRemoteVariable::time_refresh_collapsible_banner));
    }
}

void AdmobManager::OnCollapsibleLoaded() {
    // The answer can come after HideBanner, and must not bring a banner back.
    if (!_isBannerShowing) return;
    _isCollapsibleShow = true;
    AdsManager::Instance().HideBanner();
    _collapsibleLoader->ShowBanner();
    Start(IE_AutoCloseBanner());
}

Routine AdmobManager::IE_AutoCloseBanner() {
    using enum EnumRemoteVariable;
    // The time depends on the banner that actually arrived, so it can be chosen only after the
    // load.
    const auto time =
        _collapsibleLoader->IsCollapsible() ? time_auto_close_collap_banner : time_auto_close_normal_banner;
    co_await RealSeconds(AdRules::RemoteSeconds(time));
    // A load that failed during the wait has already given the place back to the mediation.
    if (!_isCollapsibleShow) co_return;
    _isCollapsibleShow = false;
    _collapsibleLoader->DestroyBanner();
    AdsManager::Instance().ShowBanner();
}

void AdmobManager::OnCollapsibleFailed() {
    if (!_isBannerShowing) return;
    _isCollapsibleShow = false;
    _collapsibleLoader->HideBanner();
    AdsManager::Instance().ShowBanner();
}

void AdmobManager::ShowMREC() {
    if (!IsMrecAllowed()) return;
    // Listeners hear of it before the MREC is shown.
    OnShowMREC().Raise();
    _mrecLoader->ShowBanner();
    _isMrecShow = true;
}

void AdmobManager::ShowMREC(AdPosition adPosition) {
    if (!IsMrecAllowed()) return;
    // The position starts as Top, so a first request for Top loads nothing here, while one for
    // Bottom destroys the banner and loads another. A second request for Bottom then reuses it.
    if (adPosition != _lastMrecPosition) {
        _mrecLoader->DestroyBanner();
        _mrecLoader->LoadBanner(AdSize::MediumRectangle, adPosition, false);
    }
    _lastMrecPosition = adPosition;
    ShowMREC();
}

void AdmobManager::HideMREC() {
    _isMrecShow = false;
    _mrecLoader->HideBanner();
}
