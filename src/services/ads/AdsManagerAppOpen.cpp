/*
 * Decides when an app-open ad may appear and runs the loading overlay that covers the wait for it.
 * OnPause notes when the game goes to the background and, on return, starts
 * IE_ShowLoadingBackToGame if the remote switches, the capping and the time away allow it.
 * ShowLoadingAOA uses the same overlay for a wait that the caller asks for. Both routines raise
 * _isShowLoadingBackToGame while they run, which keeps OnPause from starting a second overlay on
 * top.
 */
#include "sdk/Sdk.h"
#include "services/Static.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LoadingAOA.h"
#include "services/ads/MrecBannerController.h"
#include "services/ads/admob/AdmobAOAManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

// In real seconds: how long the overlay is up before an ad joins it, and how long its bar takes to catch up.
constexpr float LeadIn = 0.5f, BarFinishTime = 0.5f;
constexpr int MaxPolls = 5;
constexpr float PollInterval = 1;
// The longest run of the overlay: 0.5 + 5 * 1 + 0.5 = 6 s.
constexpr float BackToGameTime = LeadIn + MaxPolls * PollInterval + BarFinishTime;

// With the fractions of both times, so that 4.9 s is never counted as 5.
bool HasElapsed(AdRules::UtcTime since, EnumRemoteVariable seconds) {
    const std::chrono::duration<double> elapsed = AdRules::UtcNow() - since;
    return elapsed.count() >= static_cast<double>(RemoteValue(seconds).AsLong());
}

}  // namespace

bool AdsManager::IsCanShowAOA() const {
    return RemoteValue(EnumRemoteVariable::open_ad_on_off).AsBool() && !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}

bool AdsManager::IsCanShowAOAInGame() const {
    return RemoteValue(EnumRemoteVariable::open_ad_ingame_on_off).AsBool() && !IsRemoveAds() &&
           _isCanShowAOAWhenBackToGame;
}

// _timeCloseAOA starts in year 1, so the capping does not hold back the first ad.
bool AdsManager::IsEnoughCappingAOA() const {
    return HasElapsed(_timeCloseAOA, EnumRemoteVariable::open_ad_capping_time);
}

void AdsManager::ShowAOA(bool isFirstTime) {
    // With isFirstTime, a count of 1 shows nothing and 2 shows the ad. The count is raised in
    // OnFirstFrame, so an earlier call would see the previous launch's number.
    if (IsCanShowAOA() && (!isFirstTime || CountOpenGame() > 1)) AdmobAOAManager::I().ShowAd();
}

void AdsManager::OnPause(bool isPaused) {
    if (isPaused) {
        _timeStartPause = AdRules::UtcNow();
    } else if (!_isShowLoadingBackToGame && Static::IsInGame() && IsCanShowAOAInGame() && IsEnoughCappingAOA() &&
               HasElapsed(_timeStartPause, EnumRemoteVariable::time_pause_to_show_AOA)) {
        Start(IE_ShowLoadingBackToGame());
    }
}

// Polls at 0.5, 1.5, 2.5, 3.5 and 4.5 s. An ad that is ready at 2.5 s ends the loop there, and the
// overlay hides half a second later; with none, it hides at 6 s.
Routine AdsManager::IE_ShowLoadingBackToGame() {
    _isShowLoadingBackToGame = true;
    _loadingAOA->ShowLoading(false, BackToGameTime);
    co_await RealSeconds(LeadIn);
    for (int poll = 0; poll < MaxPolls; ++poll) {
        if (AdmobAOAManager::I().IsReadyToShow()) {
            // ShowAOA checks open_ad_on_off, while OnPause checked open_ad_ingame_on_off, so an ad
            // here needs both switches on.
            ShowAOA(false);
            break;
        }
        co_await RealSeconds(PollInterval);
    }
    _loadingAOA->ForceLoadingDone(BarFinishTime);
    co_await RealSeconds(BarFinishTime);
    _loadingAOA->HideLoading();
    _isShowLoadingBackToGame = false;
}

void AdsManager::ShowLoadingAOA(float duration, Callback<> callback) { Start(IE_ShowLoadingAOA(duration, callback)); }

// The callback is taken by value because the routine outlives the call that started it.
Routine AdsManager::IE_ShowLoadingAOA(float duration, Callback<> callback) {
    _isShowLoadingBackToGame = true;
    _loadingAOA->ShowLoading(false, duration);
    co_await RealSeconds(LeadIn);
    MrecBannerController::I().HideBanner();
    MrecBannerController::I().ShowSmallBanner();
    ShowMRec(AdViewPosition::BottomCenter);
    ShowMRecAboveBanner();
    co_await RealSeconds(duration);
    // The overlay takes all input, so it has to go even if the callback fails.
    Guarded(callback.Owner(), callback);
    _loadingAOA->HideLoading();
    _isShowLoadingBackToGame = false;
}

// Attaches the listener without loading. The first load comes from ShowAppOpen when it finds no ad
// ready.
void AdsManager::InitializeAppOpen() { Mediation().AppOpen().onHidden.Add(this, &AdsManager::OnAdHiddenEvent); }

void AdsManager::OnAdHiddenEvent() {
    LoadAppOpen();
    // IsEnoughCappingAOA counts from this moment.
    _timeCloseAOA = AdRules::UtcNow();
}

void AdsManager::ShowAppOpen() {
    const auto isReady = [this](AdMediation& sdk) { return sdk.AppOpen().IsReady(AppOpenAdUnitID); };
    // Without a ready ad, this call only requests one and shows nothing; a later call can show it.
    if (!Sdk::Ask<AdMediation>("AppOpen.IsReady", false, isReady)) return LoadAppOpen();
    Sdk::Try<AdMediation>("AppOpen.Show", [this](AdMediation& sdk) { sdk.AppOpen().Show(AppOpenAdUnitID); });
}

// A failed load of the app-open ad is not tried again.
void AdsManager::LoadAppOpen() {
    Sdk::Try<AdMediation>("AppOpen.Load", [this](AdMediation& sdk) { sdk.AppOpen().Load(AppOpenAdUnitID); });
}
