#include "library/kits/records/GameSettings.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace MyLib {

void InAppSetting::Describe(Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("removeAdsId", removeAdsId);
}

void DailyRewardSetting::Describe(Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("rewards", rewards);
}

void ConsentSetting::Describe(Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("privatePolicy", privatePolicy);
    fields.Optional("privatePolicyUrl", privatePolicyUrl);
}

void LeadersboardSetting::Describe(Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("leadersboardId", leadersboardId);
}

AssetRef<GameSettings> GameSettings::Default() {
    return Content::Load<GameSettings>(fmt::format("data/{}.json", DEFAULT_NAME));
}

void GameSettings::Describe(Fields& fields) {
    fields.Optional(IOS_APP_ID, _iosAppId);
    fields.Optional(IN_APP_SETTING, _inAppSetting);
    fields.Optional(DAILY_REWARD_SETTING, _dailyRewardSetting);
    fields.Optional(ADS_SETTINGS, _adsSettings);
    fields.Optional(CONSENT_SETTING, _consentSetting);
}

}  // namespace MyLib
