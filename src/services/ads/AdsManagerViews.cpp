#include "engine/core/Log.h"
#include "engine/core/Viewport.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfigControl.h"

void AdsManager::InitializeBannerAds() {
    MediatedView& banner = Mediation().Banner();
    banner.onLoaded.Add(this, &AdsManager::OnBannerAdLoadedEvent);
    banner.onLoadFailed.Add(this, &AdsManager::OnBannerAdLoadFailedEvent);
    banner.onClicked.Add(this, &AdsManager::OnBannerAdClickedEvent);
    banner.onExpanded.Add(this, &AdsManager::OnBannerAdExpandedEvent);
    banner.onCollapsed.Add(this, &AdsManager::OnBannerAdCollapsedEvent);
    After(AdRules::ReloadDelay, &AdsManager::LoadBanner);
}

void AdsManager::LoadBanner() {
    MediatedView& banner = Mediation().Banner();
    banner.Create(BannerAdUnitId, _defaultBannerPosition);
    banner.SetExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    banner.SetWidth(BannerAdUnitId, Viewport::Area().Width());
    if (_isShowBannerOnLoad) ShowBanner(_defaultBannerPosition);
}

void AdsManager::ShowBanner() {
    if (IsRemoveAds()) return;
    if (RemoteValue(EnumRemoteVariable::banner_ad_on_off).AsBool()) Mediation().Banner().Show(BannerAdUnitId);
}

void AdsManager::ShowBanner(AdViewPosition viewPosition) {
    Mediation().Banner().UpdatePosition(BannerAdUnitId, viewPosition);
    ShowBanner();
}

void AdsManager::HideBanner() { Mediation().Banner().Hide(BannerAdUnitId); }

void AdsManager::InitializeMRecAds() {
    MediatedView& mrec = Mediation().Mrec();
    mrec.onLoaded.Add(this, &AdsManager::OnMRecAdLoadedEvent);
    mrec.onLoadFailed.Add(this, &AdsManager::OnMRecAdLoadFailedEvent);
    mrec.onClicked.Add(this, &AdsManager::OnMRecAdClickedEvent);
    mrec.onExpanded.Add(this, &AdsManager::OnMRecAdExpandedEvent);
    mrec.onCollapsed.Add(this, &AdsManager::OnMRecAdCollapsedEvent);
    After(AdRules::ReloadDelay, &AdsManager::LoadMREC);
}

void AdsManager::LoadMREC() { Mediation().Mrec().Create(MrecAdUnitId(), _defaultMRECPosition); }

void AdsManager::ShowMRec() {
    if (IsRemoveAds() || !RemoteValue(EnumRemoteVariable::mrec_ad_on_off).AsBool()) return;
    Log::Info("Show MRec");
    _isMrecShow = true;
    OnShowMREC().Raise();
    Mediation().Mrec().Show(MrecAdUnitId());
}

void AdsManager::ShowMRec(Vec2 pixelPosition) {
    Mediation().Mrec().UpdatePosition(MrecAdUnitId(), pixelPosition / Mediation().ScreenDensity());
    ShowMRec();
}

void AdsManager::ShowMRec(AdViewPosition viewPosition) {
    Mediation().Mrec().UpdatePosition(MrecAdUnitId(), viewPosition);
    ShowMRec();
}

void AdsManager::ShowMRec(float xRatio, float yRatio) { ShowMRec(MrecPixelPosition({xRatio, yRatio})); }

void AdsManager::ShowMRecAboveBanner() { ShowMRec(AboveBanner.x, AboveBanner.y); }

void AdsManager::HideMRec() {
    Mediation().Mrec().Hide(MrecAdUnitId());
    _isMrecShow = false;
}

Vec2 AdsManager::GetMRecPixelSize() { return MrecSize * Mediation().ScreenDensity(); }

Vec2 AdsManager::MrecPixelPosition(Vec2 ratios) { return (Viewport::Area().Size() - GetMRecPixelSize()) * ratios; }

std::string AdsManager::MrecAdUnitId() { return RemoteValue(EnumRemoteVariable::MAX_MREC_AD_UNIT_ID).AsString(); }
