/*
 * Runs the cycle of the mediation's rewarded ad: load, show, reward, and load again. A failed load
 * schedules its own retry, while a closed ad and one that failed to display both go through
 * `PrepareNextRewarded`. `ShowRewarded` keeps the callback and the placement in members, because
 * the reward and display events arrive later without them. It also lowers
 * `_isCanShowAOAWhenBackToGame`, which the reward, closing and failure handlers raise again.
 */
#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdmobManager.h"

void AdsManager::InitializeRewardedAds() {
    MediatedFullScreen& rewarded = Mediation().Rewarded();
    rewarded.onLoaded.Add(this, &AdsManager::RewardedOnAdLoadedEvent);
    rewarded.onLoadFailed.Add(this, &AdsManager::RewardedOnAdLoadFailedEvent);
    rewarded.onDisplayed.Add(this, &AdsManager::RewardedOnAdDisplayedEvent);
    rewarded.onDisplayFailed.Add(this, &AdsManager::RewardedOnAdDisplayFailedEvent);
    rewarded.onClicked.Add(this, &AdsManager::RewardedOnAdClickedEvent);
    rewarded.onHidden.Add(this, &AdsManager::RewardedOnAdHiddenEvent);
    rewarded.onReceivedReward.Add(this, &AdsManager::RewardedOnAdReceivedRewardEvent);
    // The listeners are bound before the first load is scheduled, so that its outcome finds them
    // in place.
    After(AdRules::ReloadDelay, &AdsManager::LoadRewardedAd);
}

void AdsManager::LoadRewardedAd() {
    // Leaves without scheduling another attempt, since no failure is counted here.
    if (!IsMediationInitialized()) return;
    const auto load = [this](AdMediation& sdk) { sdk.Rewarded().Load(RewardedAdUnitId); };
    // A call that throws is handled as a failed load, so the retry delay starts for it as well.
    if (!Sdk::Try<AdMediation>("Rewarded.Load", load)) RewardedOnAdLoadFailedEvent();
}

bool AdsManager::IsRewardedReady() const {
    const auto ask = [this](AdMediation& sdk) { return sdk.Rewarded().IsReady(RewardedAdUnitId); };
    // The `false` is the answer when the call throws, which sends `ShowRewarded` to the backfill
    // if that is on.
    return Sdk::Ask<AdMediation>("Rewarded.IsReady", false, ask);
}

void AdsManager::ShowRewarded(Callback<> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    _isCanShowAOAWhenBackToGame = false;
    AdRules::ReportEvent("rewarded_call_show", _rewardPlacement);
    if (IsRewardedReady()) {
        AdRules::ReportEvent("rewarded_available", _rewardPlacement);
        _callBackReward = callBack;
        const auto show = [this](AdMediation& sdk) { sdk.Rewarded().Show(RewardedAdUnitId); };
        // A show that throws takes the path of a display failure: the next load is scheduled and
        // the app-open flag is raised.
        if (!Sdk::Try<AdMediation>("Rewarded.Show", show)) RewardedOnAdDisplayFailedEvent();
    } else if (_isUseAdmobRewardBackFill) {
        // The callback is wrapped because `RewardedOnAdHiddenEvent`, which restarts the capping
        // for mediation ads, is not bound to this ad.
        AdmobManager::Instance().ShowRewarded(ThenRestartCapping(callBack), placement);
    }
}

void AdsManager::RewardedOnAdLoadedEvent() {
    Log::Info("Rewarded ad loaded");
    // The next failure counts as attempt 1 again.
    _rewardedRetryAttempt = 0;
}

void AdsManager::RewardedOnAdLoadFailedEvent() {
    // Incremented before use: the first failure in a row asks for the delay of attempt 1, the
    // second for that of attempt 2.
    After(AdRules::RetryDelay(++_rewardedRetryAttempt), &AdsManager::LoadRewardedAd);
}

void AdsManager::RewardedOnAdDisplayedEvent() { AdRules::ReportEvent("rewarded_ad_displayed", _rewardPlacement); }

void AdsManager::RewardedOnAdDisplayFailedEvent() { PrepareNextRewarded(); }

void AdsManager::RewardedOnAdClickedEvent() { Log::Info("Rewarded ad clicked"); }

void AdsManager::RewardedOnAdHiddenEvent() {
    // The capping restarts when the ad closes; an ad that failed to display leaves it alone.
    RestartCapping();
    PrepareNextRewarded();
}

void AdsManager::RewardedOnAdReceivedRewardEvent() {
    _callBackReward();
    _isCanShowAOAWhenBackToGame = true;
    AdRules::ReportEvent("rewarded_ad_completed", _rewardPlacement);
}

void AdsManager::PrepareNextRewarded() {
    After(AdRules::ReloadDelay, &AdsManager::LoadRewardedAd);
    _isCanShowAOAWhenBackToGame = true;
}
