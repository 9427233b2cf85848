/*
 * Runs the attribution SDK and receives its callbacks. Init hands the SDK the key and this object
 * as listener, then starts it; conversion data later arrives in onConversionDataSuccess, which
 * raises it for listeners such as AttributionManager. Failures and app-open data go to the SDK's
 * log, without raising the event.
 */
#include "services/attribution/AppsFlyerManager.h"

#include "engine/assets/Fields.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"

CallbackList<const std::string&>& AppsFlyerManager::OnConversionDataSuccess() {
    struct Event : CallbackList<const std::string&> {};
    return AppSlot<Event>();
}

void AppsFlyerManager::Describe(Fields& fields) { fields.Optional("devKey", devKey); }

// A start whose call threw is a request for conversion data that fails.
void AppsFlyerManager::Init() {
    const auto init = [this](AttributionSdk& sdk) { sdk.Init(devKey, PackageIdentifier, *this, *this); };
    // The && keeps Start from being called after a failed Init.
    const bool isStarted = Sdk::Try<AttributionSdk>("Init", init) &&
                           Sdk::Try<AttributionSdk>("Start", [](AttributionSdk& sdk) { sdk.Start(); });
    if (!isStarted) onConversionDataFail("The attribution SDK could not be called.");
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // ones stop here, before the log.
    if (std::exchange(_isInit, true)) return;
    WriteLog("onConversionDataSuccess", conversionData);
    OnConversionDataSuccess().Raise(conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) { WriteLog("onConversionDataFail", error); }

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    WriteLog("onAppOpenAttribution", attributionData);
    Sdk::Try<AttributionSdk>("ParseCallback", [&](AttributionSdk& sdk) { sdk.ParseCallback(attributionData); });
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    WriteLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerManager::WriteLog(const std::string& method, const std::string& text) {
    Sdk::Try<AttributionSdk>("WriteLog", [&](AttributionSdk& sdk) { sdk.WriteLog(method, text); });
}
