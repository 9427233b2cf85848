/*
 * Passes the revenue of paid mediation impressions on to three kinds of report.
 * `RegisterPaidEvent` binds one handler per ad format; a handler first reports the bare amount
 * under its own ad type, then hands the impression to the shared `OnAdRevenuePaidEvent`. That
 * method builds one set of descriptive parameters and sends it twice, to analytics with the amount
 * as a number and to attribution with the amount as text.
 */
#include "sdk/AttributionSdk.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdsManager.h"

namespace {

constexpr const char* AdPlatform = "AppLovin";
constexpr const char* Currency = "USD";

}  // namespace

void AdsManager::RegisterPaidEvent() {
    // The formats have separate handlers because the ad type reported is fixed by the handler, not
    // read from the impression.
    Mediation().Interstitial().onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent_Inter);
    Mediation().Rewarded().onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent_Reward);
    Mediation().Banner().onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent_Banner);
    Mediation().Mrec().onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent_Mrec);
    Mediation().AppOpen().onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent_AOA);
}

void AdsManager::OnAdRevenuePaidEvent_Inter(const std::string& adUnitId, const AdImpression& impression) {
    AdRevenue::Report(AdTypeEnum::Max_Inter, impression.revenue);
    OnAdRevenuePaidEvent(adUnitId, impression);
}

void AdsManager::OnAdRevenuePaidEvent_Reward(const std::string& adUnitId, const AdImpression& impression) {
    AdRevenue::Report(AdTypeEnum::Max_Reward, impression.revenue);
    OnAdRevenuePaidEvent(adUnitId, impression);
}

void AdsManager::OnAdRevenuePaidEvent_Banner(const std::string& adUnitId, const AdImpression& impression) {
    AdRevenue::Report(AdTypeEnum::Max_Banner, impression.revenue);
    OnAdRevenuePaidEvent(adUnitId, impression);
}

void AdsManager::OnAdRevenuePaidEvent_Mrec(const std::string& adUnitId, const AdImpression& impression) {
    AdRevenue::Report(AdTypeEnum::Max_Mrec, impression.revenue);
    OnAdRevenuePaidEvent(adUnitId, impression);
}

void AdsManager::OnAdRevenuePaidEvent_AOA(const std::string& adUnitId, const AdImpression& impression) {
    AdRevenue::Report(AdTypeEnum::Max_AOA, impression.revenue);
    OnAdRevenuePaidEvent(adUnitId, impression);
}

// The ad unit that gets reported is the one inside the impression, not the separate argument.
void AdsManager::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const AdImpression& impression) {
    AdRevenueRecord record{impression.networkName, MediationNetwork::ApplovinMax, Currency, impression.revenue};
    // A reference into the record, so what is added here travels with it to `ReportToAttribution`.
    auto& texts = record.additionalParameters;
    texts = {
        {"ad_platform", AdPlatform},           {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitId}, {"ad_format", impression.adFormat},
        {"placement", impression.placement},
    };

    // Copied before the amount and the currency join `texts`: copied later, the analytics set
    // would hold both keys twice, once with the amount as text.
    AnalyticsSdk::Parameters parameters(texts.begin(), texts.end());
    parameters.insert(parameters.end(), {{"value", impression.revenue}, {"currency", Currency}});
    AdRevenue::ReportImpression(parameters);

    texts.insert(texts.end(), {{"value", AdRevenue::ToText(impression.revenue)}, {"currency", Currency}});
    AdRevenue::ReportToAttribution(record);
}
