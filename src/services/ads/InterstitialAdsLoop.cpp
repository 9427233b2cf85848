/*
 * Stops the wait under way before starting a new one, so that restarts never pile up requests. The
 * wait counts game seconds and ends in a single interstitial request.
 */
#include "services/ads/InterstitialAdsLoop.h"

#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

// Seconds beyond the capping, so that the request is not capped itself.
constexpr float Margin = 1;

}  // namespace

void InterstitialAdsLoop::Show() {
    StopAllRoutines();
    Start(IE_Show());
}

Routine InterstitialAdsLoop::IE_Show() {
    using enum EnumRemoteVariable;
    const float delay = AdRules::RemoteInterval(inter_ad_capping_time_user_paid, Margin);
    const auto isOn = AdRules::ForThisUser(is_enable_inter_ad_loop_user_organic, is_enable_inter_ad_loop_user_paid);
    // Read before the wait: switching the loop off remotely during it does not cancel the request.
    if (!RemoteValue(isOn).AsBool()) co_return;
    co_await GameSeconds(delay);
    AdsManager::Instance().ShowInterstitial(nullptr, "Ads_Loop", false);
}
