/*
 * Starts the mediation SDK and keeps the saved flags and launch count that the other ad code
 * consults. OnCreate attaches the listener, Init or TryToReInit starts the SDK, and
 * OnSdkInitialized then sets up the formats whose bits are set in _typeAds. Calls into the SDK go
 * through Sdk::Try or Sdk::Ask, so a call that throws becomes a false answer or a skipped step.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tweens.h"
#include "sdk/AttributionSdk.h"
#include "sdk/Java.h"
#include "sdk/Sdk.h"
#include "services/ads/AdRules.h"
#include "services/ads/InterstitialAdsLoop.h"
#include "services/ads/LoadingAOA.h"
#include "services/attribution/AppsFlyerManager.h"

namespace {

// These names are the keys in the save file. Changing one would lose the stored value of existing
// players.
constexpr const char* RemoveAdsKey = "IsRemoveAds";
constexpr const char* CountOpenGameKey = "CountOpenGame";

// Kept in an app slot rather than in the component, so listeners can subscribe without an
// AdsManager instance.
struct StaticEvents {
    CallbackList<> onShowMrec;
    CallbackList<bool> onNativeAdsClickEnabled, onPrepareShowLoopIntersAds;
};

}  // namespace

CallbackList<>& AdsManager::OnShowMREC() { return AppSlot<StaticEvents>().onShowMrec; }

CallbackList<bool>& AdsManager::OnNativeAdsClickEnabled() { return AppSlot<StaticEvents>().onNativeAdsClickEnabled; }

CallbackList<bool>& AdsManager::OnPrepareShowLoopIntersAds() {
    return AppSlot<StaticEvents>().onPrepareShowLoopIntersAds;
}

AdMediation& AdsManager::Mediation() { return Sdk::Get<AdMediation>(); }

void AdsManager::Describe(Fields& fields) {
    fields.Required("_typeAds", _typeAds);
    fields.Optional("_isShowBannerOnLoad", _isShowBannerOnLoad);
    fields.Optional("_defaultBannerPosition", _defaultBannerPosition);
    fields.Optional("_defaultMRECPosition", _defaultMRECPosition);
    fields.Optional("_isShowMRECWhenIntersFailed", _isShowMRECWhenIntersFailed);
    fields.Optional("_isUseAdmobIntersBackFill", _isUseAdmobIntersBackFill);
    fields.Optional("_isUseAdmobRewardBackFill", _isUseAdmobRewardBackFill);
    fields.Required("_loadingAOA", _loadingAOA);
    fields.Required("_interstitialAdsLoop", _interstitialAdsLoop);
    fields.Required("BannerAdUnitId", BannerAdUnitId);
    fields.Required("InterstitialAdUnitId", InterstitialAdUnitId);
    fields.Required("RewardedAdUnitId", RewardedAdUnitId);
    fields.Required("AppOpenAdUnitID", AppOpenAdUnitID);
    fields.Action("DelayShowInterstitialLoop", {this, &AdsManager::DelayShowInterstitialLoop});
}

// The listener is added before anything can reach Init through the instance, so the SDK's report
// is not missed. The user id is likewise set ahead of the start.
void AdsManager::OnCreate() {
    BecomeInstance();
    Mediation().onInitialized.Add(this, &AdsManager::OnSdkInitialized);
    const auto deviceId = [](const AttributionSdk& sdk) { return std::optional(sdk.DeviceId()); };
    // Without the attribution service's name for the player, the mediation keeps its own.
    const auto userId = Sdk::Ask<AttributionSdk>("DeviceId", std::optional<std::string>(), deviceId);
    if (userId) Sdk::Try<AdMediation>("SetUserId", [&](AdMediation& sdk) { sdk.SetUserId(*userId); });
}

void AdsManager::OnFirstFrame() {
    _timeCloseAds = AdRules::LongAgo;
    // Counts this launch. ShowAOA reads the count, so it has to be raised before that check.
    SetCountOpenGame(CountOpenGame() + 1);
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::Init() {
    if (_isCallInit) return;
    // Set before the attempt, so a start that fails is not repeated by Init; TryToReInit ignores
    // this flag and can try again.
    _isCallInit = true;
    // A start that throws is one that never reports.
    Sdk::Try<AdMediation>("Initialize", [](AdMediation& sdk) { sdk.Initialize(); });
}

void AdsManager::TryToReInit() {
    if (!CheckInternet() || IsMediationInitialized()) return;
    Sdk::Try<AdMediation>("Initialize", [](AdMediation& sdk) { sdk.Initialize(); });
}

bool AdsManager::IsMediationInitialized() {
    return Sdk::Ask<AdMediation>("IsInitialized", false, [](AdMediation& sdk) { return sdk.IsInitialized(); });
}

void AdsManager::OnSdkInitialized() {
    Log::Info("MAX SDK Initialized");
    AppsFlyerManager::Instance().Init();
    // The revenue listeners go on before the formats below start loading, so that earnings from
    // the first ads are reported.
    RegisterPaidEvent();
    if (Has(TypeAds::Inters)) InitializeInterstitialAds();
    if (Has(TypeAds::Rewarded)) InitializeRewardedAds();
    if (Has(TypeAds::Banner)) InitializeBannerAds();
    if (Has(TypeAds::Mrec)) InitializeMRecAds();
}

// With _typeAds = 7 (1 + 2 + 4), banner, interstitial and rewarded are on, while 7 & 8 = 0 leaves
// the MREC off.
bool AdsManager::Has(TypeAds format) const { return (_typeAds & static_cast<int>(format)) != 0; }

// Runs on the real clock, so retries and reloads go on while game time is stopped.
void AdsManager::After(float realSeconds, void (AdsManager::*method)()) {
    Tweens::DelayedCall(realSeconds, Clock::Real, {this, method});
}

bool AdsManager::CheckInternet() { return Device::Current().reachability != Reachability::NotReachable; }

bool AdsManager::IsRemoveAds() { return SaveFile().GetBool(RemoveAdsKey); }

// Changes the saved flag alone: a banner or MREC already on screen is not taken down here.
void AdsManager::RemoveAds() { SaveFile().SetBool(RemoveAdsKey, true); }

void AdsManager::ResetRemoveAds() { SaveFile().SetBool(RemoveAdsKey, false); }

int AdsManager::CountOpenGame() { return SaveFile().GetInt(CountOpenGameKey); }

void AdsManager::SetCountOpenGame(int count) { SaveFile().SetInt(CountOpenGameKey, count); }

void AdsManager::ShowMessage(const std::string& msg) {
    const JavaClass toast("android.widget.Toast");
    const JavaValue made =
        toast.CallStatic("makeText", {Java::CurrentActivity(), msg, toast.GetStatic("LENGTH_SHORT")});
    // makeText only builds the toast; nothing appears until show is called.
    made.As<JavaObject>().Call("show");
}
