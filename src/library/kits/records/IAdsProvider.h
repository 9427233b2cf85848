#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace MyLib {

// An ad network as the library sees it. Each `completed` is told whether the ad was shown to its end.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual bool IsAppOpenAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedAvailable() const = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(const std::string& interstitialType, Callback<bool> completed) = 0;
    virtual void ShowRewarded(const std::string& rewardType, Callback<bool> completed) = 0;
    virtual void ShowOpen(Callback<bool> completed) = 0;
};

}  // namespace MyLib
