/*
 * Links the game to the Java overlay that draws the native banner. Outgoing calls carry remote
 * settings, attribution data and show or hide requests; incoming JSON events become analytics
 * events and ad revenue. The Java objects are set up once, at creation on Android, and an empty
 * AdManager means there is no overlay to call. The refresh loop itself belongs to
 * NativeBannerAdView, which runs while its object is active.
 */
#include "services/ads/native/NativeBannerController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/ads/native/AdEventData.h"
#include "services/ads/native/NativeBannerAdView.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

// The Java component's `initialize` takes this number, and the game never varies it.
constexpr std::int64_t OverlaySetting = 300;

}  // namespace

void NativeBannerController::Describe(Fields& fields) {
    fields.Required("nativeBannerView", nativeBannerView);
    fields.Optional("isPortrait", isPortrait);
    fields.Optional("adSizeWidth", adSizeWidth);
}

void NativeBannerController::OnCreate() {
    // A later copy destroys its own object, and the first one stays the instance.
    if (HasInstance()) return GetObject().Destroy();
    BecomeInstance();
    // On other platforms AdManager stays empty, and the checks before each call turn the overlay
    // calls into nothing.
    if (IsAndroidPlatform()) SetUpJava();
}

void NativeBannerController::SetUpJava() {
    try {
        Activity = Java::CurrentActivity();
        AdManager = JavaClass("com.example.admoblibrary.NativeAdOverlay").CallStatic("getInstance").As<JavaObject>();
        AdManager.Call("setupLayout", {Activity, isPortrait, adSizeWidth});
    } catch (const JavaError& error) {
        Log::Exception(error);
        // Both are emptied even if only the last step failed, so a half-prepared overlay is never
        // called.
        Activity = AdManager = {};
    }
}

void NativeBannerController::OnEnable() {
    RemoteConfigControl::OnFetchDone().Add(this, &NativeBannerController::UpdateNativeBannerSettings);
    AttributionManager::OnAttributionDataProcessed().Add(this, &NativeBannerController::OnAttributionDataProcessed);
}

void NativeBannerController::OnDisable() {
    RemoteConfigControl::OnFetchDone().Remove(this, &NativeBannerController::UpdateNativeBannerSettings);
    AttributionManager::OnAttributionDataProcessed().Remove(this, &NativeBannerController::OnAttributionDataProcessed);
}

void NativeBannerController::ShowNativeBanner() {
    // Activating the object also starts the view's request loop, through its OnEnable.
    nativeBannerView->GetObject().SetActive(true);
    if (AdManager) AdManager.Call("showNativeAd", {Activity});
}

void NativeBannerController::HideNativeBanner() {
    nativeBannerView->GetObject().SetActive(false);
    if (AdManager) AdManager.Call("hideNativeAd", {Activity});
}

void NativeBannerController::UpdateNativeBannerSettings() {
    using enum EnumRemoteVariable;
    // The view gets its unit ID and interval before the check below, so they are set even where
    // there is no overlay.
    nativeBannerView->Init(RemoteValue(BANNER_NATIVE_AD_UNIT_ID).AsString(),
                           RemoteValue(banner_native_refresh_time).AsLong());
    if (!AdManager) return;
    // Runs after each finished fetch, so the overlay may be initialized more than once, each time
    // with the current remote values.
    AdManager.Call("initialize", {Activity, RemoteValue(banner_native_on_off).AsBool(), OverlaySetting,
                                  RemoteValue(banner_native_time_capping_json).AsString(),
                                  RemoteValue(banner_native_size_json).AsString()});
}

void NativeBannerController::OnAttributionDataProcessed(const std::string& mediaSource, bool isOrganic) {
    if (AdManager) AdManager.Call("setAttributionData", {Activity, mediaSource, isOrganic});
}

void NativeBannerController::OnJavaMessage(const std::string& message, const std::string& text) {
    // Messages with other names are ignored.
    if (message == AdEventData::Message) OnAdEvent(text);
}

void NativeBannerController::OnAdEvent(const std::string& json) {
    Log::Info("[NativeBannerController] OnAdEvent: {}", json);
    try {
        // Handling stays inside the try, so an exception from analytics or revenue logging is
        // caught here too, and logged as a parsing failure.
        Handle(FromJson<AdEventData>(json));
    } catch (const std::exception& error) {
        Log::Error("[NativeBannerController] Failed to parse ad event JSON: {}", error.what());
    }
}

// Event names that match no branch, such as those of errors, leave only the log line written by
// OnAdEvent.
void NativeBannerController::Handle(const AdEventData& event) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    if (event.eventName == "AdLoaded") {
        analytics.LogEvent("ad_banner_loaded");
    } else if (event.eventName == "AdClicked") {
        analytics.LogEvent("ad_banner_clicked");
    } else if (event.eventName == "AdImpression") {
        analytics.LogEvent("ad_banner_impression");
    } else if (event.eventName == "PaidEvent") {
        // The amount is in millionths of the currency unit: 2500 stands for 0.0025. The precision
        // number is cast as it comes, so the Java side must number it as AdPrecision does.
        const AdValue value{event.valueMicros, event.currencyCode, static_cast<AdPrecision>(event.precisionType)};
        // The JSON carries no response information, hence the empty second argument.
        AdmobManager::LogAdRevenueAdmob(value, std::nullopt, AdTypeEnum::Admob_NativeBanner);
    }
}
