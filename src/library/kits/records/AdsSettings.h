#pragma once

#include <string>

class Fields;

namespace MyLib {

// What the records of all ad networks share.
struct AdsProviderSettings {
    void Describe(Fields& fields);

    int appOpenPriority = 0, bannerPriority = 0, interstitialPriority = 0, rewardedPriority = 0;
    bool debug = false;
    bool enable = false, testMode = false;
    std::string interstitialId, rewardedId;
};

struct AdmobSetting : AdsProviderSettings {
    void Describe(Fields& fields);

    std::string appOpenId, bannerId;
};

struct AppLovinSetting : AdsProviderSettings {
    void Describe(Fields& fields);

    std::string keyId, bannerId, appOpenId;
};

// A third network.
struct OtherAdsSetting : AdsProviderSettings {
    void Describe(Fields& fields);

    std::string appId;
};

// The record of each network on each platform.
struct AdsSettings {
    struct Range {
        void Describe(Fields& fields);

        int min = 0, max = 0;
    };

    void Describe(Fields& fields);

    Range minAndMaxGameOversBetweenInterstitialAds;
    AdmobSetting iosAdmobSetting, androidAdmobSetting;
    OtherAdsSetting iosOtherAdsSetting, androidOtherAdsSetting;
    AppLovinSetting iosAppLovinSetting, androidAppLovinSetting;
};

}  // namespace MyLib
