/*
 * Creates, places, shows and hides the mediation's banner and MREC. SDK calls are wrapped one by
 * one in `Sdk::Try`, so a step that throws does not stop those after it. The overloads of
 * `ShowBanner` and `ShowMRec` that take a position move the view and then call the plain one,
 * which alone checks ad removal and the remote switch. Showing the MREC also raises `OnShowMREC`,
 * by which `MrecBannerController` learns to give it up.
 */
#include "engine/core/Log.h"
#include "engine/core/Viewport.h"
#include "sdk/Sdk.h"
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
    // A creation that throws is a load that fails, which the banner lets be.
    Sdk::Try<AdMediation>("Banner.Create",
                          [this](AdMediation& sdk) { sdk.Banner().Create(BannerAdUnitId, _defaultBannerPosition); });
    Sdk::Try<AdMediation>("Banner.SetExtraParameter", [this](AdMediation& sdk) {
        sdk.Banner().SetExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    });
    Sdk::Try<AdMediation>("Banner.SetWidth", [this](AdMediation& sdk) {
        sdk.Banner().SetWidth(BannerAdUnitId, Viewport::Area().Width());
    });
    // The remote switch and ad removal still apply, as this ends in the plain `ShowBanner`.
    if (_isShowBannerOnLoad) ShowBanner(_defaultBannerPosition);
}

void AdsManager::ShowBanner() {
    if (IsRemoveAds() || !RemoteValue(EnumRemoteVariable::banner_ad_on_off).AsBool()) return;
    Sdk::Try<AdMediation>("Banner.Show", [this](AdMediation& sdk) { sdk.Banner().Show(BannerAdUnitId); });
}

void AdsManager::ShowBanner(AdViewPosition viewPosition) {
    // The move happens even when the show after it is refused, so a later plain `ShowBanner` uses
    // this position.
    Sdk::Try<AdMediation>("Banner.UpdatePosition",
                          [&](AdMediation& sdk) { sdk.Banner().UpdatePosition(BannerAdUnitId, viewPosition); });
    ShowBanner();
}

void AdsManager::HideBanner() {
    Sdk::Try<AdMediation>("Banner.Hide", [this](AdMediation& sdk) { sdk.Banner().Hide(BannerAdUnitId); });
}

void AdsManager::InitializeMRecAds() {
    MediatedView& mrec = Mediation().Mrec();
    mrec.onLoaded.Add(this, &AdsManager::OnMRecAdLoadedEvent);
    mrec.onLoadFailed.Add(this, &AdsManager::OnMRecAdLoadFailedEvent);
    mrec.onClicked.Add(this, &AdsManager::OnMRecAdClickedEvent);
    mrec.onExpanded.Add(this, &AdsManager::OnMRecAdExpandedEvent);
    mrec.onCollapsed.Add(this, &AdsManager::OnMRecAdCollapsedEvent);
    After(AdRules::ReloadDelay, &AdsManager::LoadMREC);
}

void AdsManager::LoadMREC() {
    Sdk::Try<AdMediation>("Mrec.Create",
                          [this](AdMediation& sdk) { sdk.Mrec().Create(MrecAdUnitId(), _defaultMRECPosition); });
}

void AdsManager::ShowMRec() {
    if (IsRemoveAds() || !RemoteValue(EnumRemoteVariable::mrec_ad_on_off).AsBool()) return;
    Log::Info("Show MRec");
    // Records that the MREC was asked for, not that it is visible: it stays true if the SDK call
    // below throws, and `HideMRec` clears it.
    _isMrecShow = true;
    // Must come before the SDK's show. The listener in `MrecBannerController` hides this same ad
    // unit, and raised afterwards it would hide what was just shown.
    OnShowMREC().Raise();
    Sdk::Try<AdMediation>("Mrec.Show", [](AdMediation& sdk) { sdk.Mrec().Show(MrecAdUnitId()); });
}

void AdsManager::ShowMRec(Vec2 pixelPosition) {
    Sdk::Try<AdMediation>("Mrec.UpdatePosition", [&](AdMediation& sdk) {
        // The SDK takes density-independent units: at a density of 3, pixel (300, 1500) becomes
        // (100, 500).
        sdk.Mrec().UpdatePosition(MrecAdUnitId(), pixelPosition / sdk.ScreenDensity());
    });
    ShowMRec();
}

void AdsManager::ShowMRec(AdViewPosition viewPosition) {
    Sdk::Try<AdMediation>("Mrec.UpdatePosition",
                          [&](AdMediation& sdk) { sdk.Mrec().UpdatePosition(MrecAdUnitId(), viewPosition); });
    ShowMRec();
}

// The ratios share out the space left around the MREC, not the whole screen; `MrecPixelPosition`
// does the sum.
void AdsManager::ShowMRec(float xRatio, float yRatio) { ShowMRec(MrecPixelPosition({xRatio, yRatio})); }

void AdsManager::ShowMRecAboveBanner() { ShowMRec(AboveBanner.x, AboveBanner.y); }

void AdsManager::HideMRec() {
    Sdk::Try<AdMediation>("Mrec.Hide", [](AdMediation& sdk) { sdk.Mrec().Hide(MrecAdUnitId()); });
    _isMrecShow = false;
}

Vec2 AdsManager::GetMRecPixelSize() {
    // Without an answer, a density-independent pixel is taken for one pixel.
    constexpr float PlainDensity = 1;
    // Scales the size from density-independent units to pixels: 300 by 250 at a density of 2 gives
    // 600 by 500.
    return MrecSize * Sdk::Ask<AdMediation>("ScreenDensity", PlainDensity,
                                            [](const AdMediation& sdk) { return sdk.ScreenDensity(); });
}

// Gives the MREC's top left corner in pixels. In an area of 1080 by 1920 with an MREC of 600 by
// 500, ratios (0.5, 1) give (240, 1420): centred, with its lower edge on the area's. Ratios from 0
// to 1 keep an MREC that fits wholly inside.
Vec2 AdsManager::MrecPixelPosition(Vec2 ratios) { return (Viewport::Area().Size() - GetMRecPixelSize()) * ratios; }

// Read from the remote config at each call and not kept, so the calls that show, move or hide the
// MREC depend on the value still being the one it was created with.
std::string AdsManager::MrecAdUnitId() { return RemoteValue(EnumRemoteVariable::MAX_MREC_AD_UNIT_ID).AsString(); }
