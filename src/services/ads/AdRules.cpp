/*
 * Holds the timing and choice rules that pace ads: retry delays, remote values picked by the kind
 * of user, capping checks and event reports. The functions keep no state; callers pass in their
 * own counters and times.
 */
#include "services/ads/AdRules.h"

#include "engine/core/Time.h"
#include "sdk/AttributionSdk.h"
#include "sdk/Sdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace AdRules {

float RetryDelay(int failuresInARow) {
    // The cap bounds the shift: 1 failure gives 1 << 1 = 2 s, 6 give 64 s, and 10 still give 64 s.
    constexpr int MaxDoublings = 6;
    return static_cast<float>(1 << std::min(MaxDoublings, failuresInARow));
}

EnumRemoteVariable ForThisUser(EnumRemoteVariable organic, EnumRemoteVariable paid) {
    return AttributionManager::IsUserOrganic() ? organic : paid;
}

bool AreInterstitialsOn() {
    using enum EnumRemoteVariable;
    return RemoteValue(ForThisUser(inter_ad_on_off_user_organic, inter_ad_on_off_user_paid)).AsBool();
}

float RemoteSeconds(EnumRemoteVariable variable) { return static_cast<float>(RemoteValue(variable).AsLong()); }

float RemoteInterval(EnumRemoteVariable variable, float extraSeconds) {
    // A remote value of 0 with nothing extra gives 1 s; 20 with 5 extra gives 25 s.
    return std::max(ShortestInterval, RemoteSeconds(variable) + extraSeconds);
}

float RealTime() { return static_cast<float>(Time::Now(Clock::Real)); }

bool HasCappingPassed(float timeCloseAds, EnumRemoteVariable capping) {
    return RealTime() >= timeCloseAds + RemoteSeconds(capping);
}

UtcTime UtcNow() { return UtcTime(Calendar::PreciseNow().time_since_epoch() - Calendar::UtcOffset()); }

void ReportEvent(const std::string& name, const std::string& placement) {
    Sdk::Try<AttributionSdk>("SendEvent", [&](AttributionSdk& sdk) { sdk.SendEvent("af_" + name); });
    AnalyticsManager::Instance().LogAdsEvent(name, placement);
}

}  // namespace AdRules
