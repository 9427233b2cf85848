/*
 * Loads, paces and shows interstitials, with the native full-screen ad and AdMob as alternatives.
 * ShowInterstitial checks the remote switch, capping and removed ads, then picks the native ad,
 * the mediation ad or the path for an ad that is not ready. The mediation's events finish the job:
 * they run the stored callback, restart the capping after a closed ad, and schedule the next load.
 * Failed loads come back through LoadInterstitial after a growing delay.
 */
#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdsLoop.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/ads/native/NativeInterController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

// The seconds that the native full-screen ad is given to load.
constexpr float NativeLoadTime = 1;

EnumRemoteVariable Capping() {
    using enum EnumRemoteVariable;
    return AdRules::ForThisUser(inter_ad_capping_time_user_organic, inter_ad_capping_time_user_paid);
}

}  // namespace

// The handlers are attached before the first load, so that its outcome reaches them.
void AdsManager::InitializeInterstitialAds() {
    MediatedFullScreen& interstitial = Mediation().Interstitial();
    interstitial.onLoaded.Add(this, &AdsManager::InterstitialOnAdLoadedEvent);
    interstitial.onLoadFailed.Add(this, &AdsManager::InterstitialOnAdLoadFailedEvent);
    interstitial.onDisplayed.Add(this, &AdsManager::InterstitialOnAdDisplayedEvent);
    interstitial.onDisplayFailed.Add(this, &AdsManager::InterstitialOnAdDisplayFailedEvent);
    interstitial.onClicked.Add(this, &AdsManager::InterstitialOnAdClickedEvent);
    interstitial.onHidden.Add(this, &AdsManager::InterstitialOnAdHiddenEvent);
    LoadInterstitialNow();
}

void AdsManager::LoadInterstitial() {
    Log::Info("Load Full Ads");
    if (!IsMediationInitialized()) return;
    if (IsInterstitialReady()) return Log::Info("Load Full Ads - AdsIsReady - Not Load");
    LoadInterstitialNow();
}

void AdsManager::LoadInterstitialNow() {
    const auto load = [this](AdMediation& sdk) { sdk.Interstitial().Load(InterstitialAdUnitId); };
    // A load that throws may send no event, so the failure handler is called by hand to keep the
    // retries going.
    if (!Sdk::Try<AdMediation>("Interstitial.Load", load)) InterstitialOnAdLoadFailedEvent();
}

bool AdsManager::IsInterstitialReady() const {
    const auto ask = [this](AdMediation& sdk) { return sdk.Interstitial().IsReady(InterstitialAdUnitId); };
    return Sdk::Ask<AdMediation>("Interstitial.IsReady", false, ask);
}

void AdsManager::ShowInterstitial(Callback<> actionDone, const std::string& placement, bool ignoreCapping) {
    if (!AdRules::AreInterstitialsOn()) return actionDone();
    // Kept for InterstitialOnAdDisplayedEvent, which reports the placement later.
    _intersPlacement = placement;
    if (!IsCanShowNativeInter()) AdRules::ReportEvent("inters_call_show", _intersPlacement);
    // Keeps the app-open ad away while this request is handled. For a mediation ad,
    // PrepareNextInterstitial lifts the block once the ad has closed or failed to display.
    _isCanShowAOAWhenBackToGame = false;

    // With an ad closed at 100 s and a capping of 30 s, a request at 120 s is not due and one at
    // 130 s is. ignoreCapping skips this test, but not the one for removed ads.
    const bool isDue = ignoreCapping || AdRules::HasCappingPassed(_timeCloseAds, Capping());
    if (!isDue || IsRemoveAds()) {
        _isCanShowAOAWhenBackToGame = true;
        return actionDone();
    }
    if (IsCanShowNativeInter()) {
        _callBackInters = actionDone;
        return ShowNativeInter();
    }

    AdRules::ReportEvent("inters_passed_capping_time", _intersPlacement);
    if (!IsInterstitialReady()) return OnInterstitialNotReady(actionDone, placement);
    AdRules::ReportEvent("inters_available", _intersPlacement);
    Log::Info("ad ready, show ad");
    // Stored before Show, because the event handlers take the callback from this field.
    _callBackInters = actionDone;
    const auto show = [this](AdMediation& sdk) { sdk.Interstitial().Show(InterstitialAdUnitId); };
    // If Show throws, the failure handler still runs the callback, so the game is not left waiting
    // for it.
    if (!Sdk::Try<AdMediation>("Interstitial.Show", show)) InterstitialOnAdDisplayFailedEvent();
}

void AdsManager::OnInterstitialNotReady(Callback<> actionDone, const std::string& placement) {
    // Requests an ad for a later call; this one does not wait for it. Without the AdMob backfill
    // the capping is not restarted, so the next request can try again at once.
    LoadInterstitial();
    _isCanShowAOAWhenBackToGame = true;
    if (_isUseAdmobIntersBackFill) {
        AdmobManager::Instance().ShowInterstitial(ThenRestartCapping(actionDone), placement, false);
    } else {
        actionDone();
    }
    _interstitialAdsLoop->Show();
}

bool AdsManager::IsCanShowNativeInter() const {
    const std::int64_t frequency = RemoteValue(EnumRemoteVariable::native_inter_frequency_capping).AsLong();
    const int count = _countInterMaxShowedForCheckNativeInter;
    // With a frequency of 3, counts 1 and 2 give false and 3 gives true. A count of 0 is excluded
    // because 0 % 3 is also 0, and a frequency of 0 turns the native ad off and must not reach the
    // division.
    return count != 0 && frequency != 0 && count % frequency == 0;
}

void AdsManager::ShowNativeInter() {
    NativeInterController::Instance().PreloadAd();
    AnalyticsManager::Instance().LogEvent("ad_native_inter_call_show");
    // The game continues now, before the native ad has loaded or shown.
    RunCallBackInters();
    // Reset before the delayed call, so that its fallback to ShowInterstitial sees 0 and takes the
    // mediation path instead of returning here.
    _countInterMaxShowedForCheckNativeInter = 0;
    After(NativeLoadTime, &AdsManager::ShowNativeInterOrFallBack);
}

void AdsManager::ShowNativeInterOrFallBack() {
    // ShowNativeInter has already run the caller's callback, so the fallback passes none. It is
    // still subject to the capping.
    if (!NativeInterController::Instance().IsAdReady()) return ShowInterstitial(nullptr, "native_inter", false);
    AnalyticsManager::Instance().LogEvent("ad_native_inter_display");
    NativeInterController::Instance().ShowAd();
    RestartCapping();
}

void AdsManager::DelayShowInterstitialLoop() { _interstitialAdsLoop->Show(); }

InterstitialAdsLoop& AdsManager::InterstitialLoop() const { return *_interstitialAdsLoop; }

// The field is emptied before the call, so the callback runs once, and one that requests another
// interstitial can store a new callback without losing it.
void AdsManager::RunCallBackInters() { std::exchange(_callBackInters, nullptr)(); }

void AdsManager::RestartCapping() { _timeCloseAds = AdRules::RealTime(); }

// The lambda holds a copy of the callback, since it runs after this function has returned.
Callback<> AdsManager::ThenRestartCapping(Callback<> first) {
    const auto both = [this, first] {
        first();
        RestartCapping();
    };
    return {this, both};
}

void AdsManager::InterstitialOnAdLoadedEvent() { _interstitialRetryAttempt = 0; }

void AdsManager::InterstitialOnAdLoadFailedEvent() {
    // Counted before the delay is worked out: the first failure waits 2 s, the second 4 s, and
    // from the sixth on 64 s. A successful load sets the count back to 0.
    After(AdRules::RetryDelay(++_interstitialRetryAttempt), &AdsManager::LoadInterstitial);
}

void AdsManager::InterstitialOnAdDisplayedEvent() {
    // Counted on display, so an ad that fails to show does not bring the native ad's turn closer.
    ++_countInterMaxShowedForCheckNativeInter;
    AdRules::ReportEvent("inters_displayed", _intersPlacement);
}

// Leaves the capping as it was, since no ad was seen.
void AdsManager::InterstitialOnAdDisplayFailedEvent() {
    RunCallBackInters();
    PrepareNextInterstitial();
}

void AdsManager::InterstitialOnAdHiddenEvent() {
    RunCallBackInters();
    // The capping counts from the ad's closing, so the time spent watching it is not part of the
    // wait.
    RestartCapping();
    PrepareNextInterstitial();
}

void AdsManager::PrepareNextInterstitial() {
    _isCanShowAOAWhenBackToGame = true;
    After(AdRules::ReloadDelay, &AdsManager::LoadInterstitial);
    // Restarts the loop's wait after an ad that closed or failed to display.
    _interstitialAdsLoop->Show();
}
