#include "services/ads/AdRevenue.h"

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "sdk/Sdk.h"

namespace AdRevenue {

void Report(AdTypeEnum type, double value) {
    Sdk::Get<AnalyticsSdk>().LogEvent("ad_revenue", {{"ad_type", EnumName(type)}, {"value", value}});
}

void ReportImpression(const AnalyticsSdk::Parameters& parameters) {
    Sdk::Get<AnalyticsSdk>().LogEvent("ad_impression", parameters);
}

std::string ToText(double value) { return fmt::format("{}", value); }

}  // namespace AdRevenue
