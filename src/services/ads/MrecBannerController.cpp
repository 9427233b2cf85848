/*
 * Runs a repeating cycle for the zone: `IE_Refresh` calls `Refresh`, which either shows a loaded
 * MREC and starts the timer that closes it, or asks for a load and keeps the zone closed until a
 * later round. The MREC is shared with `AdsManager`, so `OnShowMREC` leads to `GiveWay`, and
 * rounds are skipped while the facade has it. `MrecTop` reports the height taken by whichever of
 * the two is up, for `MrecDodger` to stay clear of.
 */
#include "services/ads/MrecBannerController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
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

}  // namespace

void MrecBannerController::Describe(Fields& fields) {
    fields.Required("_mrecBannerZone", _mrecBannerZone);
    fields.Required("_mrecBannerRect", _mrecBannerRect);
    fields.Required("_canvasRect", _canvasRect);
    fields.Action("CloseMrecBanner", {this, &MrecBannerController::CloseMrecBanner});
}

void MrecBannerController::OnEnable() { AdsManager::OnShowMREC().Add(this, &MrecBannerController::GiveWay); }

void MrecBannerController::OnDisable() { AdsManager::OnShowMREC().Remove(this, &MrecBannerController::GiveWay); }

void MrecBannerController::OnFirstFrame() {
    // With an MREC 500 pixels high and 0.8 units per pixel, the zone is 500 * 0.8 + 300 = 700
    // units high.
    const float height = AdsManager::GetMRecPixelSize().y * UnitsPerPixel() + ZoneMargin;
    _mrecBannerRect->SetSizeDelta({_mrecBannerRect->SizeDelta().x, height});
    // Half the height raises a centred pivot just enough to put the zone's lower edge on its
    // anchor.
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
    // Stops the refresh loop before closing, or its next round could open the zone again.
    StopAllRoutines();
    CloseMrecBanner();
    NativeBannerController::Instance().HideNativeBanner();
}

void MrecBannerController::ShowBannerCustomRefresh() {
    using enum EnumRemoteVariable;
    // Ends an earlier loop, so that repeated calls do not leave several refreshing side by side.
    StopAllRoutines();
    const auto isOn = AdRules::ForThisUser(mrec_banner_on_off_user_organic, mrec_banner_on_off_user_paid);
    if (RemoteValue(isOn).AsBool()) Start(IE_Refresh());
    NativeBannerController::Instance().ShowNativeBanner();
}

Routine MrecBannerController::IE_Refresh() {
    while (true) {
        // Only the refresh is skipped while the facade shows the MREC. The loop keeps waiting, and
        // the zone comes back in a round after the facade has hidden it.
        if (!AdsManager::Instance().IsMrecShow()) Refresh();
        // The interval is read again in each round, so a changed remote value counts from the next
        // wait.
        co_await RealSeconds(AdRules::RemoteInterval(EnumRemoteVariable::time_refresh_mrec_banner));
    }
}

void MrecBannerController::Refresh() {
    if (AdsManager::Instance().IsMrecLoaded()) {
        ShowMREC();
        _mrecBannerZone->SetActive(true);
        // Runs beside the refresh loop, which does not wait for the closing.
        Start(IE_AutoClose());
    } else {
        // The ad asked for here is not shown on arrival; a later round finds it loaded.
        AdsManager::Instance().LoadMREC();
        CloseMrecBanner();
    }
}

Routine MrecBannerController::IE_AutoClose() {
    co_await RealSeconds(AdRules::RemoteSeconds(EnumRemoteVariable::time_auto_close_mrec_banner));
    CloseMrecBanner();
}

void MrecBannerController::ShowMREC() {
    const std::string adUnitId = AdsManager::MrecAdUnitId();
    Sdk::Try<AdMediation>("Mrec.UpdatePosition", [&](AdMediation& sdk) {
        sdk.Mrec().UpdatePosition(adUnitId, AdsManager::MrecPixelPosition(MrecPlace) / sdk.ScreenDensity());
    });
    Sdk::Try<AdMediation>("Mrec.Show", [&](AdMediation& sdk) { sdk.Mrec().Show(adUnitId); });
}

void MrecBannerController::HideMREC() {
    Sdk::Try<AdMediation>("Mrec.Hide", [](AdMediation& sdk) { sdk.Mrec().Hide(AdsManager::MrecAdUnitId()); });
    // Hiding the one MREC takes it from the facade too, so `MrecTop` must stop counting the
    // facade's.
    hasGivenWay = false;
}

void MrecBannerController::CloseMrecBanner() {
    HideMREC();
    _mrecBannerZone->SetActive(false);
}

// There is one MREC, and the facade is about to show it.
void MrecBannerController::GiveWay() {
    CloseMrecBanner();
    // Set after the closing, because `HideMREC` clears it on the way.
    hasGivenWay = true;
}

std::optional<float> MrecBannerController::MrecTop() const {
    const AdsManager& ads = AdsManager::Instance();
    // The facade's wish alone is not enough: the zone may have hidden the MREC since, or no ad may
    // have loaded yet.
    const bool isFacadesUp = hasGivenWay && ads.IsMrecShow() && ads.IsMrecLoaded();
    if (!isFacadesUp && !_mrecBannerZone->IsActiveSelf()) return std::nullopt;
    const Vec2 corner = AdsManager::MrecPixelPosition(isFacadesUp ? AdsManager::AboveBanner : MrecPlace);
    // The corner is measured from the top, the result from the bottom: with a height of 2400
    // pixels, a corner at 1700 and 0.8 units per pixel, it is 700 * 0.8 = 560 units.
    return (Viewport::Area().Height() - corner.y) * UnitsPerPixel();
}

// A canvas 1920 units high over an area of 2400 pixels gives 0.8.
float MrecBannerController::UnitsPerPixel() const { return _canvasRect->Size().y / Viewport::Area().Height(); }
