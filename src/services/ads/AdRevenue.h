#pragma once

#include "sdk/AnalyticsSdk.h"
#include "sdk/AttributionSdk.h"
#include "services/ads/AdTypeEnum.h"

// What the revenue reports of both ad networks share. They go to the SDKs directly, not through `AnalyticsManager`;
// each of the three keeps a failure of its SDK to itself, so that the others are still sent.
namespace AdRevenue {

// The event "ad_revenue".
void Report(AdTypeEnum type, double value);
// The event "ad_impression".
void ReportImpression(const AnalyticsSdk::Parameters& parameters);
// The attribution service's record.
void ReportToAttribution(const AdRevenueRecord& record);
// An amount as an attribution record's parameter.
std::string ToText(double value);

}  // namespace AdRevenue
