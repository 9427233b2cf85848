#pragma once

#include <chrono>
#include <string>

#include "sdk/ads/AdMediation.h"
#include "services/Service.h"
#include "services/ads/AdRules.h"

class InterstitialAdsLoop;
class LoadingAOA;

// The bits of a set of mediation formats.
enum class TypeAds { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };

// The facade through which the game asks for advertising. It drives the mediation SDK, paces the full-screen ads and
// runs the loading overlay. Each topic below has a source file of its own.
class AdsManager : public Service<AdsManager> {
public:
    static CallbackList<>& OnShowMREC();
    static CallbackList<bool>& OnNativeAdsClickEnabled();
    static CallbackList<bool>& OnPrepareShowLoopIntersAds();

    void Describe(Fields& fields) override;

    // Start-up and flags

    // Starts the mediation SDK, the first time only.
    void Init();
    // Starts it again if it has not come up and the device is online.
    void TryToReInit();
    static bool CheckInternet();
    // While true, only rewarded ads show.
    static bool IsRemoveAds();
    static void RemoveAds();
    static void ResetRemoveAds();
    static int CountOpenGame();
    static void SetCountOpenGame(int count);
    // An Android toast.
    static void ShowMessage(const std::string& msg);

    // Interstitial and rewarded ads

    // `actionDone` runs once: when the ad is gone, or at once if the pacing or the networks give none.
    void ShowInterstitial(Callback<> actionDone, const std::string& placement, bool ignoreCapping = false);
    // `callBack` is the reward, and runs only when an ad grants it.
    void ShowRewarded(Callback<> callBack, const std::string& placement);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    // Whether it is the native full-screen ad's turn.
    bool IsCanShowNativeInter() const;
    void ShowNativeInter();
    // Restarts the interstitial loop.
    void DelayShowInterstitialLoop();
    InterstitialAdsLoop& InterstitialLoop() const;

    // Banner and MREC

    // The fractions at which every screen shows the MREC.
    static constexpr Vec2 AboveBanner{0.5f, 0.85f};

    void InitializeBannerAds();
    void LoadBanner();
    void ShowBanner();
    void ShowBanner(AdViewPosition viewPosition);
    void HideBanner();

    void InitializeMRecAds();
    void LoadMREC();
    void ShowMRec();
    void ShowMRec(Vec2 pixelPosition);
    void ShowMRec(AdViewPosition viewPosition);
    // At these fractions, from the top left, of the space that the safe area leaves around it.
    void ShowMRec(float xRatio, float yRatio);
    void ShowMRecAboveBanner();
    void HideMRec();
    static Vec2 GetMRecPixelSize();
    // Of its top left corner, at such fractions.
    static Vec2 MrecPixelPosition(Vec2 ratios);
    static std::string MrecAdUnitId();
    bool IsMrecLoaded() const { return _isMrecLoaded; }
    // Between this facade's `ShowMRec` and `HideMRec`; the banner zone's own showing does not count.
    bool IsMrecShow() const { return _isMrecShow; }

    // The app-open ad and the loading overlay

    bool IsCanShowAOA() const;
    bool IsCanShowAOAInGame() const;
    bool IsEnoughCappingAOA() const;
    // With `isFirstTime`, the very first launch is spared.
    void ShowAOA(bool isFirstTime);
    // Covers the game for `duration` and half a second more of real time, and runs `callback` just before it uncovers
    // it. The MREC that comes with the overlay stays until the caller hides it.
    void ShowLoadingAOA(float duration, Callback<> callback);
    Routine IE_ShowLoadingAOA(float duration, Callback<> callback);
    Routine IE_ShowLoadingBackToGame();
    // The mediation network's own app-open ad, which the game does not use.
    void InitializeAppOpen();
    void ShowAppOpen();

    // False while an interstitial or a rewarded ad is asked for or shown.
    bool IsCanShowAOAWhenBackToGame() const { return _isCanShowAOAWhenBackToGame; }
    void SetIsCanShowAOAWhenBackToGame(bool isAllowed) { _isCanShowAOAWhenBackToGame = isAllowed; }
    AdRules::UtcTime TimeCloseAOA() const { return _timeCloseAOA; }
    void SetTimeCloseAOA(AdRules::UtcTime time) { _timeCloseAOA = time; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    void OnSdkInitialized();
    bool Has(TypeAds format) const;
    void After(float realSeconds, void (AdsManager::*method)());
    // For its events; every call of it goes through `Sdk::Try`.
    static AdMediation& Mediation();
    // Ask the mediation SDK, taking a call that throws for a false answer.
    static bool IsMediationInitialized();
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;

    void LoadInterstitialNow();
    void OnInterstitialNotReady(Callback<> actionDone, const std::string& placement);
    void ShowNativeInterOrFallBack();
    void PrepareNextInterstitial();
    void PrepareNextRewarded();
    void RunCallBackInters();
    void RestartCapping();
    Callback<> ThenRestartCapping(Callback<> first);
    void InterstitialOnAdLoadedEvent();
    void InterstitialOnAdLoadFailedEvent();
    void InterstitialOnAdDisplayedEvent();
    void InterstitialOnAdDisplayFailedEvent();
    void InterstitialOnAdClickedEvent() {}
    void InterstitialOnAdHiddenEvent();
    void RewardedOnAdLoadedEvent();
    void RewardedOnAdLoadFailedEvent();
    void RewardedOnAdDisplayedEvent();
    void RewardedOnAdDisplayFailedEvent();
    void RewardedOnAdClickedEvent();
    void RewardedOnAdHiddenEvent();
    void RewardedOnAdReceivedRewardEvent();

    void OnBannerAdLoadedEvent() {}
    void OnBannerAdLoadFailedEvent() {}
    void OnBannerAdClickedEvent() {}
    void OnBannerAdExpandedEvent() {}
    void OnBannerAdCollapsedEvent() {}
    void OnMRecAdLoadedEvent() { _isMrecLoaded = true; }
    void OnMRecAdLoadFailedEvent() {}
    void OnMRecAdClickedEvent() {}
    void OnMRecAdExpandedEvent() {}
    void OnMRecAdCollapsedEvent() {}

    void OnAdHiddenEvent();
    void LoadAppOpen();

    void RegisterPaidEvent();
    void OnAdRevenuePaidEvent_Inter(const std::string& adUnitId, const AdImpression& impression);
    void OnAdRevenuePaidEvent_Reward(const std::string& adUnitId, const AdImpression& impression);
    void OnAdRevenuePaidEvent_Banner(const std::string& adUnitId, const AdImpression& impression);
    void OnAdRevenuePaidEvent_Mrec(const std::string& adUnitId, const AdImpression& impression);
    void OnAdRevenuePaidEvent_AOA(const std::string& adUnitId, const AdImpression& impression);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdImpression& impression);

    // The sum of the `TypeAds` that start with the SDK.
    int _typeAds = 0;
    bool _isShowBannerOnLoad = false;
    AdViewPosition _defaultBannerPosition = AdViewPosition::BottomCenter;
    AdViewPosition _defaultMRECPosition = AdViewPosition::Centered;
    // Content may set it, and nothing reads it.
    bool _isShowMRECWhenIntersFailed = false;
    bool _isUseAdmobIntersBackFill = false, _isUseAdmobRewardBackFill = false;
    Ref<LoadingAOA> _loadingAOA;
    Ref<InterstitialAdsLoop> _interstitialAdsLoop;
    std::string BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, AppOpenAdUnitID;

    Callback<> _callBackReward, _callBackInters;
    int _interstitialRetryAttempt = 0, _rewardedRetryAttempt = 0;
    AdRules::UtcTime _timeStartPause;
    AdRules::UtcTime _timeCloseAOA = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    // The real time from which the interstitial capping counts.
    float _timeCloseAds = 0;
    bool _isCanShowAOAWhenBackToGame = false;
    bool _isMrecLoaded = false, _isMrecShow = false;
    std::string _intersPlacement, _rewardPlacement;
    bool _isShowLoadingBackToGame = false;
    bool _isCallInit = false;
    int _countInterMaxShowedForCheckNativeInter = 0;
};
