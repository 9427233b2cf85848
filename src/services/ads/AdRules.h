#pragma once

#include <chrono>
#include <string>

#include "services/remote/EnumRemoteVariable.h"

// What the managers of both ad networks go by.
namespace AdRules {

// A clock's reading from before the launch, so that the first request does not wait.
inline constexpr float LongAgo = -999;
// Seconds from an ad's end, or a format's start, to the next load.
inline constexpr float ReloadDelay = 0.5f;
// For what repeats, so that a bad remote value cannot make it happen in every frame.
inline constexpr float ShortestInterval = 1;

// Seconds from a load that failed to the next: 2, 4, 8 and so on, up to 64.
float RetryDelay(int failuresInARow);

EnumRemoteVariable ForThisUser(EnumRemoteVariable organic, EnumRemoteVariable paid);
bool AreInterstitialsOn();
float RemoteSeconds(EnumRemoteVariable variable);
// The same, and `ShortestInterval` at least.
float RemoteInterval(EnumRemoteVariable variable, float extraSeconds = 0);

float RealTime();
bool HasCappingPassed(float timeCloseAds, EnumRemoteVariable capping);
// A moment by the calendar in UTC, to the microsecond, for the app-open ad's timing.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
UtcTime UtcNow();

// To attribution as "af_" and the name, and then to analytics with the placement.
void ReportEvent(const std::string& name, const std::string& placement);

}  // namespace AdRules
