#include "services/ads/MrecBannerController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Viewport.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/ads/native/NativeBannerController.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

// The zone's height beyond the MREC's, in reference units.
constexpr float ZoneMargin = 300;
// Fractions of the space that the safe area leaves around the MREC, from the top left.
constexpr Vec2 MrecPlace{0.5f, 0.885f};

// In pixels, from the screen's top left corner to the MREC's.
Vec2 MrecOffset() { return (Viewport::Area().Size() - AdsManager::GetMRecPixelSize()) * MrecPlace; }

}  // namespace

void MrecBannerController::Describe(Fields& fields) {
    fields.Required("_mrecBannerZone", _mrecBannerZone);
    fields.Required("_mrecBannerRect", _mrecBannerRect);
    fields.Required("_canvasRect", _canvasRect);
    fields.Action("CloseMrecBanner", {this, &MrecBannerController::CloseMrecBanner});
}

// There is one MREC, so the zone gives way when the facade is about to show it.
void MrecBannerController::OnEnable() { AdsManager::OnShowMREC().Add(this, &MrecBannerController::CloseMrecBanner); }

void MrecBannerController::OnDisable() {
    AdsManager::OnShowMREC().Remove(this, &MrecBannerController::CloseMrecBanner);
}

void MrecBannerController::OnFirstFrame() {
    const float height = AdsManager::GetMRecPixelSize().y * UnitsPerPixel() + ZoneMargin;
    _mrecBannerRect->SetSizeDelta({_mrecBannerRect->SizeDelta().x, height});
    _mrecBannerRect->SetAnchoredPosition({_mrecBannerRect->AnchoredPosition().x, height / 2});
}

void MrecBannerController::ShowBanner() {
    if (!AdsManager::IsRemoveAds()) ShowBannerCustomRefresh();
}

void MrecBannerController::ShowSmallBanner() {
    if (!AdsManager::IsRemoveAds()) NativeBannerController::Instance().ShowNativeBanner();
}

void MrecBannerController::HideBanner() {
    Log::Info("HideBanner");
    StopAllRoutines();
    CloseMrecBanner();
    NativeBannerController::Instance().HideNativeBanner();
}

void MrecBannerController::ShowBannerCustomRefresh() {
    using enum EnumRemoteVariable;
    StopAllRoutines();
    const auto isOn = AdRules::ForThisUser(mrec_banner_on_off_user_organic, mrec_banner_on_off_user_paid);
    if (RemoteValue(isOn).AsBool()) Start(IE_Refresh());
    NativeBannerController::Instance().ShowNativeBanner();
}

Routine MrecBannerController::IE_Refresh() {
    while (true) {
        if (!AdsManager::Instance().IsMrecShow()) Refresh();
        co_await RealSeconds(AdRules::RemoteInterval(EnumRemoteVariable::time_refresh_mrec_banner));
    }
}

void MrecBannerController::Refresh() {
    if (AdsManager::Instance().IsMrecLoaded()) {
        ShowMREC();
        _mrecBannerZone->SetActive(true);
        Start(IE_AutoClose());
    } else {
        AdsManager::Instance().LoadMREC();
        CloseMrecBanner();
    }
}

Routine MrecBannerController::IE_AutoClose() {
    co_await RealSeconds(AdRules::RemoteSeconds(EnumRemoteVariable::time_auto_close_mrec_banner));
    CloseMrecBanner();
}

void MrecBannerController::ShowMREC() {
    AdMediation& mediation = Sdk::Get<AdMediation>();
    mediation.Mrec().UpdatePosition(AdsManager::MrecAdUnitId(), MrecOffset() / mediation.ScreenDensity());
    mediation.Mrec().Show(AdsManager::MrecAdUnitId());
}

void MrecBannerController::HideMREC() { Sdk::Get<AdMediation>().Mrec().Hide(AdsManager::MrecAdUnitId()); }

void MrecBannerController::CloseMrecBanner() {
    HideMREC();
    _mrecBannerZone->SetActive(false);
}

std::optional<float> MrecBannerController::MrecTop() const {
    if (!_mrecBannerZone->IsActiveSelf()) return std::nullopt;
    return (Viewport::Area().Height() - MrecOffset().y) * UnitsPerPixel();
}

float MrecBannerController::UnitsPerPixel() const { return _canvasRect->Size().y / Viewport::Area().Height(); }
