#include "library/kits/records/AdsSettings.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void AdsProviderSettings::Describe(Fields& fields) {
    fields.Optional("appOpenPriority", appOpenPriority);
    fields.Optional("bannerPriority", bannerPriority);
    fields.Optional("interstitialPriority", interstitialPriority);
    fields.Optional("rewardedPriority", rewardedPriority);
    fields.Optional("debug", debug);
    fields.Optional("enable", enable);
    fields.Optional("testMode", testMode);
    fields.Optional("interstitialId", interstitialId);
    fields.Optional("rewardedId", rewardedId);
}

void AdmobSetting::Describe(Fields& fields) {
    AdsProviderSettings::Describe(fields);
    fields.Optional("appOpenId", appOpenId);
    fields.Optional("bannerId", bannerId);
}

void AppLovinSetting::Describe(Fields& fields) {
    AdsProviderSettings::Describe(fields);
    fields.Optional("keyId", keyId);
    fields.Optional("bannerId", bannerId);
    fields.Optional("appOpenId", appOpenId);
}

void OtherAdsSetting::Describe(Fields& fields) {
    AdsProviderSettings::Describe(fields);
    fields.Optional("appId", appId);
}

void AdsSettings::Range::Describe(Fields& fields) {
    fields.Optional("min", min);
    fields.Optional("max", max);
}

void AdsSettings::Describe(Fields& fields) {
    fields.Optional("minAndMaxGameOversBetweenInterstitialAds", minAndMaxGameOversBetweenInterstitialAds);
    fields.Optional("iosAdmobSetting", iosAdmobSetting);
    fields.Optional("androidAdmobSetting", androidAdmobSetting);
    fields.Optional("iosOtherAdsSetting", iosOtherAdsSetting);
    fields.Optional("androidOtherAdsSetting", androidOtherAdsSetting);
    fields.Optional("iosAppLovinSetting", iosAppLovinSetting);
    fields.Optional("androidAppLovinSetting", androidAppLovinSetting);
}

}  // namespace MyLib
