/*
 * Keeps at most one interstitial and one rewarded ad in hand, and replaces each after use. A show
 * request either hands the held ad to AdmobEvents::Show or, finding none ready, starts a load for
 * a later request. A load drops the held ad first; its answer stores the new ad and hooks its
 * events, or schedules another try. Closing, or failing to open, ends in PrepareNext, which
 * schedules the next load. The two kinds share _timeCloseAds and the flag behind
 * SetIsCanShowAOAWhenBackToGame.
 */
#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdmobEvents.h"
#include "services/ads/admob/AdmobManager.h"

namespace {

// Logs how a load ended, and answers whether it gave an ad.
bool CheckLoad(std::string_view format, const FullScreenAd* ad, const AdError& error) {
    if (error) {
        Log::Error("{} ad failed to load an ad with error : {}", format, *error);
    } else if (!ad) {
        Log::Error("Unexpected error: {} load event fired with null ad and null error.", format);
    } else {
        Log::Info("{} ad loaded with response : {}", format, AdmobEvents::ResponseText(*ad));
    }
    // An error outweighs an ad: if both arrive, the answer is false and the caller does not store
    // the ad.
    return ad && !error;
}

}  // namespace

void AdmobManager::ShowInterstitial(Callback<> actionDone, const std::string& placement, bool ignoreCapping) {
    if (AdsManager::IsRemoveAds()) return;
    if (!AdRules::AreInterstitialsOn()) return actionDone();
    _intersPlacement = placement;
    ReportInterstitialEvent("call_show");
    // Off before the ad can open. If no ad is shown, the end of this method turns it on again;
    // after a shown one, PrepareNext does.
    SetIsCanShowAOAWhenBackToGame(false);

    // The organic capping holds for every user here.
    constexpr auto Capping = EnumRemoteVariable::inter_ad_capping_time_user_organic;
    // The capping counts from _timeCloseAds, which closing a rewarded ad also sets, so a rewarded
    // ad just watched holds back an interstitial too.
    if (ignoreCapping || AdRules::HasCappingPassed(_timeCloseAds, Capping)) {
        ReportInterstitialEvent("passed_capping_time");
        if (IsCanShowInterstitial()) {
            ReportInterstitialEvent("available");
            Log::Info("Showing interstitial ad.");
            // Stored before the show, because the closed and failed handlers take the callback
            // from this field.
            _callBackInters = actionDone;
            AdmobEvents::Show(*_interstitialAd, nullptr);
            return;
        }
        // The load serves a later request. This caller does not wait for it and goes on below
        // without an ad.
        LoadInterstitial();
        Log::Error("Interstitial ad is not ready yet.");
    }
    SetIsCanShowAOAWhenBackToGame(true);
    actionDone();
}

bool AdmobManager::IsCanShowInterstitial() const { return AdmobEvents::CanShow(_interstitialAd.get()); }

void AdmobManager::ReportInterstitialEvent(std::string_view moment) const {
    // For the moment "call_show" the name is "inters_image_call_show" while the image unit is in
    // use, and "inters_call_show" after the change.
    AdRules::ReportEvent(fmt::format("inters_{}{}", _isInterstitialNormal ? "" : "image_", moment), _intersPlacement);
}

void AdmobManager::ChangeInterstitailToNormalID() {
    _isInterstitialNormal = true;
    // Loads read the ID from InterstitialAdUnitId, so retries and reloads from here on use the
    // ordinary unit as well. The load below also drops an image ad still held.
    InterstitialAdUnitId = NormalInterstitialAdUnitId;
    LoadInterstitial();
}

void AdmobManager::LoadInterstitial() {
    // Before Init this does nothing and schedules nothing; a later call has to ask again.
    if (!_isInitialized) return;
    // From here until the answer arrives no interstitial is held, so IsCanShowInterstitial has no
    // ad to offer.
    DestroyInterstitial();
    Log::Info("Loading interstitial ad.");
    const auto load = [this](AdNetwork& sdk) {
        sdk.Load(FullScreenFormat::Interstitial, InterstitialAdUnitId, AdRequest(),
                 {this, &AdmobManager::OnInterstitialLoaded});
    };
    // A call that threw gets no answer from the SDK, so one is made up here. It takes the ordinary
    // failure path and is retried like any other.
    if (!Sdk::Try<AdNetwork>("Load", load)) OnInterstitialLoaded(nullptr, AdmobEvents::FailedCall);
}

void AdmobManager::DestroyInterstitial() {
    if (!_interstitialAd) return;
    Log::Info("Destroying interstitial ad.");
    _interstitialAd.reset();
}

void AdmobManager::OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error) {
    if (!CheckLoad("Interstitial", ad.get(), error)) {
        // The count rises before use: the first failure asks for the delay of attempt 1, the next
        // one in a row for that of attempt 2. A successful load sets it back to 0.
        return After(AdRules::RetryDelay(++_interstitialRetryAttempt), &AdmobManager::LoadInterstitial);
    }
    _interstitialRetryAttempt = 0;
    _interstitialAd = ad;
    AdmobEvents::Watch(*this, *ad, "Interstitial ad", AdTypeEnum::Admob_Inter);
    // The placement is read when the event fires, not at load time, since the ad is loaded before
    // anyone has asked to show it.
    ad->onImpressionRecorded.Add(this, [this] { ReportInterstitialEvent("displayed"); });
    ad->onFullScreenClosed.Add(this, &AdmobManager::OnInterstitialClosed);
    ad->onFullScreenFailed.Add(this, [this](const std::string&) { OnInterstitialFailed(); });
}

void AdmobManager::OnInterstitialClosed() {
    if (_callBackInters) {
        // The field is emptied before the callback runs. A callback that asks for another
        // interstitial can then store its own without having it wiped, and a repeated close event
        // finds nothing to run.
        std::exchange(_callBackInters, nullptr)();
        _timeCloseAds = AdRules::RealTime();
    }
    PrepareNext(&AdmobManager::LoadInterstitial);
}

void AdmobManager::OnInterstitialFailed() {
    // The caller goes on after a failed show too, but _timeCloseAds stays as it was, so an ad that
    // did not open starts no capping.
    std::exchange(_callBackInters, nullptr)();
    PrepareNext(&AdmobManager::LoadInterstitial);
}

// The callback is the reward itself, not a sign that the ad is over: it runs from onReward alone,
// so it is not called when no ad is ready.
void AdmobManager::ShowRewarded(Callback<> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    SetIsCanShowAOAWhenBackToGame(false);
    AdRules::ReportEvent("rewarded_call_show", _rewardPlacement);
    if (!AdmobEvents::CanShow(_rewardedAd.get())) {
        LoadRewarded();
        return Log::Error("Rewarded ad is not ready yet.");
    }
    AdRules::ReportEvent("rewarded_available", _rewardPlacement);
    Log::Info("Showing rewarded ad.");
    // The callback is captured by copy, as the reward comes after this method has returned.
    const auto onReward = [this, callBack](const AdReward& reward) {
        callBack();
        SetIsCanShowAOAWhenBackToGame(true);
        AdRules::ReportEvent("rewarded_ad_completed", _rewardPlacement);
        Log::Info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
    };
    AdmobEvents::Show(*_rewardedAd, {this, onReward});
}

void AdmobManager::LoadRewarded() {
    if (!_isInitialized) return;
    DestroyRewarded();
    Log::Info("Loading rewarded ad.");
    const auto load = [this](AdNetwork& sdk) {
        sdk.Load(FullScreenFormat::Rewarded, RewardedAdUnitId, AdRequest(), {this, &AdmobManager::OnRewardedLoaded});
    };
    if (!Sdk::Try<AdNetwork>("Load", load)) OnRewardedLoaded(nullptr, AdmobEvents::FailedCall);
}

void AdmobManager::DestroyRewarded() {
    if (!_rewardedAd) return;
    Log::Info("Destroying rewarded ad.");
    _rewardedAd.reset();
}

void AdmobManager::OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error) {
    if (!CheckLoad("Rewarded", ad.get(), error)) {
        // Rewarded failures have a counter of their own, so they do not change the retry delay of
        // interstitials.
        return After(AdRules::RetryDelay(++_rewardedRetryAttempt), &AdmobManager::LoadRewarded);
    }
    _rewardedRetryAttempt = 0;
    _rewardedAd = ad;
    AdmobEvents::Watch(*this, *ad, "Rewarded ad", AdTypeEnum::Admob_Reward);
    ad->onImpressionRecorded.Add(this, [this] { AdRules::ReportEvent("rewarded_ad_displayed", _rewardPlacement); });
    ad->onFullScreenClosed.Add(this, &AdmobManager::OnRewardedClosed);
    // A failed show runs no callback and leaves _timeCloseAds alone; it only prepares the next ad.
    ad->onFullScreenFailed.Add(this, [this](const std::string&) { PrepareNext(&AdmobManager::LoadRewarded); });
}

void AdmobManager::OnRewardedClosed() {
    _timeCloseAds = AdRules::RealTime();
    PrepareNext(&AdmobManager::LoadRewarded);
}

// Takes the load method of the kind that has just ended. The flag returns at once, while the load
// waits for ReloadDelay; until then the used ad stays in its field, and the load drops it.
void AdmobManager::PrepareNext(void (AdmobManager::*load)()) {
    SetIsCanShowAOAWhenBackToGame(true);
    After(AdRules::ReloadDelay, load);
}
