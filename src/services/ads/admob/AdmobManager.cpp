/*
 * Sets up the ad network's loaders and reports the revenue of its ads. `OnFirstFrame` takes ad
 * unit ids from the remote config, and `Init` wires the loaders' callbacks once and starts the
 * first app-open load. Whether an app-open ad may show on return to the game is kept by
 * `AdsManager`, to which both accessors forward. `LogAdRevenueAdmob` receives the paid events that
 * `AdmobEvents::Watch` listens to and turns each into three reports.
 */
#include "services/ads/admob/AdmobManager.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "sdk/AttributionSdk.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdmobAOAManager.h"
#include "services/ads/admob/AdmobBannerLoader.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

constexpr const char* AdPlatform = "Admob";
// The network counts in millionths of a currency unit: 2500 micros are 0.0025.
constexpr float MicrosPerUnit = 1'000'000;

}  // namespace

CallbackList<>& AdmobManager::OnShowMREC() {
    // `AppSlot` is given nothing but a type, so a type local to this function keeps the event
    // apart from other `CallbackList<>` slots.
    struct Event : CallbackList<> {};
    return AppSlot<Event>();
}

void AdmobManager::Describe(Fields& fields) {
    fields.Required("_collapsibleLoader", _collapsibleLoader);
    fields.Required("_mrecLoader", _mrecLoader);
    fields.Required("InterstitialAdUnitId", InterstitialAdUnitId);
    fields.Required("NormalInterstitialAdUnitId", NormalInterstitialAdUnitId);
    fields.Required("RewardedAdUnitId", RewardedAdUnitId);
}

void AdmobManager::OnFirstFrame() {
    // Replaces the id that `Describe` took from the fields; the normal interstitial and rewarded
    // ids keep theirs.
    InterstitialAdUnitId = RemoteValue(EnumRemoteVariable::INTER_IMAGE_AD_UNIT_ID).AsString();
    // Has to precede the creation of the collapsible view, which is when the loader hands its id
    // to the network.
    _collapsibleLoader->SetID(RemoteValue(EnumRemoteVariable::BANNER_AD_UNIT_ID_COLLAPSIBLE).AsString());
}

void AdmobManager::Init() {
    // A second call must not start another app-open load, as that would drop the ad already held.
    if (_isInitialized) return;
    _mrecLoader->OnLoadSuccess = {this, [this] { _isMrecLoaded = true; }};
    _collapsibleLoader->OnLoadFail = {this, &AdmobManager::OnCollapsibleFailed};
    _collapsibleLoader->OnLoadSuccess = {this, &AdmobManager::OnCollapsibleLoaded};
    // Means that the wiring is done, not that an ad has loaded.
    _isInitialized = true;
    _lastMrecPosition = AdPosition::Bottom;
    AdmobAOAManager::I().LoadAd();
}

bool AdmobManager::IsCanShowAOAWhenBackToGame() { return AdsManager::Instance().IsCanShowAOAWhenBackToGame(); }

void AdmobManager::SetIsCanShowAOAWhenBackToGame(bool isAllowed) {
    AdsManager::Instance().SetIsCanShowAOAWhenBackToGame(isAllowed);
}

void AdmobManager::After(float gameSeconds, void (AdmobManager::*method)()) {
    Tweens::DelayedCall(gameSeconds, Clock::Game, {this, method});
}

void AdmobManager::LogAdRevenueAdmob(const AdValue& adValue, const std::optional<ResponseInfo>& responseInfo,
                                     AdTypeEnum adTypeEnum) {
    // Divided in single precision: reports may rely on that rounding.
    const double value = static_cast<float>(adValue.micros) / MicrosPerUnit;
    // A missing response and a response without an adapter both end in a default `Adapter`, so the
    // revenue is still reported, only without a known source.
    const auto source = responseInfo.value_or(ResponseInfo()).loadedAdapter.value_or(ResponseInfo::Adapter());
    const std::string precision = EnumName(adValue.precision);

    AdRevenue::Report(adTypeEnum, value);
    // Here the amount stays a number, while the attribution record below carries it as text among
    // its parameters.
    AdRevenue::ReportImpression({
        {"ad_platform", AdPlatform},
        {"ad_source_id", source.adSourceId},
        {"ad_source", source.adSourceName},
        {"value", value},
        {"precision", precision},
        {"currency", adValue.currencyCode},
    });
    // The amount goes in twice, as the record's own revenue and as a parameter. The source's name
    // is under `ad_source_name` here but under `ad_source` for analytics, so the two lists cannot
    // simply be merged.
    AdRevenueRecord record{AdPlatform, MediationNetwork::GoogleAdMob, adValue.currencyCode, value};
    record.additionalParameters = {
        {"ad_platform", AdPlatform},
        {"ad_source_id", source.adSourceId},
        {"ad_source_name", source.adSourceName},
        {"value", AdRevenue::ToText(value)},
        {"precision", precision},
        {"currency", adValue.currencyCode},
    };
    AdRevenue::ReportToAttribution(record);
}
