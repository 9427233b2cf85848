/*
 * Sends ad earnings to the analytics and attribution SDKs, with a separate guarded call for each
 * report.
 */
#include "services/ads/AdRevenue.h"

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "sdk/AttributionSdk.h"
#include "sdk/Sdk.h"

namespace AdRevenue {

void Report(AdTypeEnum type, double value) {
    Sdk::Try<AnalyticsSdk>("LogEvent", [&](AnalyticsSdk& sdk) {
        sdk.LogEvent("ad_revenue", {{"ad_type", EnumName(type)}, {"value", value}});
    });
}

void ReportImpression(const AnalyticsSdk::Parameters& parameters) {
    Sdk::Try<AnalyticsSdk>("LogEvent", [&](AnalyticsSdk& sdk) { sdk.LogEvent("ad_impression", parameters); });
}

void ReportToAttribution(const AdRevenueRecord& record) {
    Sdk::Try<AttributionSdk>("LogAdRevenue", [&](AttributionSdk& sdk) { sdk.LogAdRevenue(record); });
}

// The format "{}" gives the shortest text that reads back as the same double, so 0.0125 becomes
// "0.0125", without padding zeros.
std::string ToText(double value) { return fmt::format("{}", value); }

}  // namespace AdRevenue
