#include "services/attribution/AppsFlyerManager.h"

#include "engine/assets/Fields.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"

CallbackList<const std::string&>& AppsFlyerManager::OnConversionDataSuccess() {
    struct Event : CallbackList<const std::string&> {};
    return AppSlot<Event>();
}

void AppsFlyerManager::Describe(Fields& fields) { fields.Optional("devKey", devKey); }

void AppsFlyerManager::Init() {
    auto& sdk = Sdk::Get<AttributionSdk>();
    sdk.Init(devKey, PackageIdentifier, *this, *this);
    sdk.Start();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    if (std::exchange(_isInit, true)) return;
    Sdk::Get<AttributionSdk>().WriteLog("onConversionDataSuccess", conversionData);
    OnConversionDataSuccess().Raise(conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    Sdk::Get<AttributionSdk>().WriteLog("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    auto& sdk = Sdk::Get<AttributionSdk>();
    sdk.WriteLog("onAppOpenAttribution", attributionData);
    try {
        sdk.ParseCallback(attributionData);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Sdk::Get<AttributionSdk>().WriteLog("onAppOpenAttributionFailure", error);
}
