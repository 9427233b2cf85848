/*
 * Keeps at most one app-open ad and replaces it after use. `LoadAd` drops the held ad and asks for
 * another, whose answer comes to `OnAdLoaded`; a good one is stored with its expiry and given the
 * handler that starts the next load on closing. `ShowAd` refuses an ad that is absent, expired or
 * not showable.
 */
#include "services/ads/admob/AdmobAOAManager.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdmobEvents.h"
#include "services/remote/RemoteConfigControl.h"

std::string AdmobAOAManager::GetID() { return RemoteValue(EnumRemoteVariable::OPEN_AD_UNIT_ID).AsString(); }

void AdmobAOAManager::LoadAd() {
    // Nothing is ready to show from here until the new ad arrives, even if the old one was still
    // valid.
    DestroyAd();
    Log::Info("Loading app open ad.");
    const auto load = [this](AdNetwork& sdk) {
        sdk.Load(FullScreenFormat::AppOpen, GetID(), AdRequest(), {this, &AdmobAOAManager::OnAdLoaded});
    };
    // A call that threw is given to the load handler as an error, so it is logged like a failure
    // reported by the network.
    if (!Sdk::Try<AdNetwork>("Load", load)) OnAdLoaded(nullptr, AdmobEvents::FailedCall);
}

void AdmobAOAManager::OnAdLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error) {
    if (error) return Log::Error("App open ad failed to load an ad with error : {}", *error);
    if (!ad) return Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
    Log::Info("App open ad loaded with response : {}", AdmobEvents::ResponseText(*ad));
    _appOpenAd = ad;
    // An ad loaded at 10:00 can be shown until just before 14:00, by the device's calendar.
    _expireTime = Calendar::Now() + TIMEOUT;
    RegisterEventHandlers(*ad);
}

void AdmobAOAManager::RegisterEventHandlers(FullScreenAd& ad) {
    AdmobEvents::Watch(*this, ad, "App open ad", AdTypeEnum::Admob_AOA);
    ad.onFullScreenClosed.Add(this, [this] {
        LoadAd();
        // `AdsManager` is told the closing time in UTC, whereas the expiry above uses local time.
        AdsManager::Instance().SetTimeCloseAOA(AdRules::UtcNow());
    });
}

bool AdmobAOAManager::IsReadyToShow() const {
    return AdmobEvents::CanShow(_appOpenAd.get()) && Calendar::Now() < _expireTime;
}

void AdmobAOAManager::ShowAd() {
    if (!IsReadyToShow()) return Log::Error("App open ad is not ready yet.");
    Log::Info("Showing app open ad.");
    // One that fails to show is the same ad tried again at the next show.
    AdmobEvents::Show(*_appOpenAd, nullptr);
}

void AdmobAOAManager::DestroyAd() {
    if (!_appOpenAd) return;
    Log::Info("Destroying app open ad.");
    _appOpenAd.reset();
}

void AdmobAOAManager::LogResponseInfo() const {
    if (_appOpenAd) Log::Info("{}", AdmobEvents::ResponseText(*_appOpenAd));
}
