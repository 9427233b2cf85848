#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "library/kits/records/AdsSettings.h"

namespace MyLib {

struct InAppSetting {
    void Describe(Fields& fields);

    bool enable = false;
    std::string removeAdsId;
};

struct DailyRewardSetting {
    void Describe(Fields& fields);

    bool enable = false;
    std::vector<int> rewards;
};

struct ConsentSetting {
    void Describe(Fields& fields);

    bool enable = false, privatePolicy = false;
    std::string privatePolicyUrl;
};

struct LeadersboardSetting {
    void Describe(Fields& fields);

    bool enable = false;
    std::string leadersboardId;
};

// Settings for ads, consent, purchases and daily rewards. The game's own services do not read them.
class GameSettings : public Asset {
public:
    static constexpr const char* DEFAULT_NAME = "GameSettings";
    // The names of the fields.
    static constexpr const char* IOS_APP_ID = "_iosAppId";
    static constexpr const char* IN_APP_SETTING = "_inAppSetting";
    static constexpr const char* DAILY_REWARD_SETTING = "_dailyRewardSetting";
    static constexpr const char* CONSENT_SETTING = "_consentSetting";
    static constexpr const char* ADS_SETTINGS = "_adsSettings";

    // The data asset named `DEFAULT_NAME`.
    static AssetRef<GameSettings> Default();
    void Describe(Fields& fields) override;

    const std::string& IosAppId() const { return _iosAppId; }
    const MyLib::InAppSetting& InAppSetting() const { return _inAppSetting; }
    const MyLib::DailyRewardSetting& DailyRewardSetting() const { return _dailyRewardSetting; }
    const MyLib::AdsSettings& AdsSettings() const { return _adsSettings; }
    const MyLib::ConsentSetting& ConsentSetting() const { return _consentSetting; }

    const AdmobSetting& IosAdmobSetting() const { return _adsSettings.iosAdmobSetting; }
    const AdmobSetting& AndroidAdmobSetting() const { return _adsSettings.androidAdmobSetting; }
    const OtherAdsSetting& IosOtherAdsSetting() const { return _adsSettings.iosOtherAdsSetting; }
    const OtherAdsSetting& AndroidOtherAdsSetting() const { return _adsSettings.androidOtherAdsSetting; }
    const AppLovinSetting& IosAppLovinSetting() const { return _adsSettings.iosAppLovinSetting; }
    const AppLovinSetting& AndroidAppLovinSetting() const { return _adsSettings.androidAppLovinSetting; }

private:
    std::string _iosAppId;
    MyLib::InAppSetting _inAppSetting;
    MyLib::DailyRewardSetting _dailyRewardSetting;
    MyLib::AdsSettings _adsSettings;
    MyLib::ConsentSetting _consentSetting;
};

}  // namespace MyLib
