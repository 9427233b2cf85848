#pragma once

#include <memory>
#include <string>

#include "sdk/ads/AdNetwork.h"
#include "services/Service.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdTypeEnum.h"

class AdmobBannerLoader;

// Drives the ad network directly: the interstitial and rewarded ads that stand in when the mediation has none.
// Its delays run in game time.
class AdmobManager : public Service<AdmobManager> {
public:
    static CallbackList<>& OnShowMREC();

    void Describe(Fields& fields) override;

    // Once the SDK has started. The first ad of each kind loads only when a request finds none.
    void Init();

    void ShowInterstitial(Callback<> actionDone, const std::string& placement, bool ignoreCapping);
    void LoadInterstitial();
    void DestroyInterstitial();
    bool IsCanShowInterstitial() const;
    // Changes from the image unit to the ordinary one, and to its event names.
    void ChangeInterstitailToNormalID();

    void ShowRewarded(Callback<> callBack, const std::string& placement);
    void LoadRewarded();
    void DestroyRewarded();

    static void LogAdRevenueAdmob(const AdValue& adValue, const std::optional<ResponseInfo>& responseInfo,
                                  AdTypeEnum adTypeEnum);

    float TimeCloseAds() const { return _timeCloseAds; }
    void SetTimeCloseAds(float realTime) { _timeCloseAds = realTime; }
    static bool IsCanShowAOAWhenBackToGame();
    static void SetIsCanShowAOAWhenBackToGame(bool isAllowed);

    // A collapsible banner that takes turns with the mediation's, and an MREC. No screen uses them.

    void ShowBanner();
    void ShowBannerSmall();
    void ReloadBanner();
    void ShowBannerCustomRefresh();
    void HideBanner();
    AdmobBannerLoader& CollapsibleLoader() const;

    void ShowMREC();
    void ShowMREC(AdPosition adPosition);
    void HideMREC();
    bool IsMrecShow() const { return _isMrecShow; }
    bool IsMrecLoaded() const { return _isMrecLoaded; }

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void After(float gameSeconds, void (AdmobManager::*method)());

    void ReportInterstitialEvent(std::string_view moment) const;
    void OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error);
    void OnInterstitialClosed();
    void OnInterstitialFailed();
    void OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error);
    void OnRewardedClosed();
    void PrepareNext(void (AdmobManager::*load)());

    Routine IE_RefreshBanner();
    Routine IE_AutoCloseBanner();
    void OnCollapsibleLoaded();
    void OnCollapsibleFailed();

    Ref<AdmobBannerLoader> _collapsibleLoader, _mrecLoader;
    std::string InterstitialAdUnitId, NormalInterstitialAdUnitId, RewardedAdUnitId;

    std::shared_ptr<FullScreenAd> _interstitialAd, _rewardedAd;
    bool _isInitialized = false;
    bool _isBannerShowing = false, _isCollapsibleShow = false;
    Callback<> _callBackReward, _callBackInters;
    int _interstitialRetryAttempt = 0, _rewardedRetryAttempt = 0;
    float _timeCloseAds = AdRules::LongAgo;
    std::string _intersPlacement, _rewardPlacement;
    AdPosition _lastMrecPosition = AdPosition::Top;
    bool _isInterstitialNormal = false;
    bool _isMrecShow = false, _isMrecLoaded = false;
};
