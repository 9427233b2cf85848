/*
 * Repeats the native banner request through the Java objects that NativeBannerController holds.
 * Each request stamps its time, from which a restarted loop works out what is left of the
 * interval.
 */
#include "services/ads/native/NativeBannerAdView.h"

#include "engine/core/Time.h"
#include "services/ads/native/NativeBannerController.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

float GameTime() { return static_cast<float>(Time::Now()); }

}  // namespace

const JavaObject& NativeBannerAdView::Activity() { return NativeBannerController::Instance().Activity; }

const JavaObject& NativeBannerAdView::AdManager() { return NativeBannerController::Instance().AdManager; }

void NativeBannerAdView::Init(std::string adUnitID, std::int64_t bannerNativeRefreshTime) {
    _adUnitID = std::move(adUnitID);
    _bannerNativeRefreshTime = bannerNativeRefreshTime;
}

void NativeBannerAdView::RequestNativeAd() {
    _timeRequestNative = GameTime();
    // Without the Java side only this call is skipped; the time stamp and the analytics event
    // still happen.
    if (AdManager()) AdManager().Call("loadNativeAd", {Activity(), _adUnitID});
    AnalyticsManager::Instance().LogEvent("ad_banner_request");
}

Routine NativeBannerAdView::IE_Request() {
    // With an interval of 30 and the last request at 100, a view shown again at 110 waits 20
    // seconds; at 140 the difference is -10, so it asks at once.
    co_await GameSeconds(std::max(0.0f, _timeRequestNative + Interval() - GameTime()));
    while (true) {
        RequestNativeAd();
        co_await GameSeconds(Interval());
    }
}

float NativeBannerAdView::Interval() const {
    // The lower bound keeps a remote value of 0 from turning the loop into a stream of requests.
    return std::max(AdRules::ShortestInterval, static_cast<float>(_bannerNativeRefreshTime));
}
