#pragma once

#include "sdk/AnalyticsSdk.h"
#include "services/ads/AdTypeEnum.h"

// What the revenue reports of both ad networks share. They go to the SDKs directly, not through `AnalyticsManager`.
namespace AdRevenue {

// The event "ad_revenue".
void Report(AdTypeEnum type, double value);
// The event "ad_impression".
void ReportImpression(const AnalyticsSdk::Parameters& parameters);
// An amount as an attribution record's parameter.
std::string ToText(double value);

}  // namespace AdRevenue
