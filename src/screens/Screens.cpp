/*
 * Gathers short steps that screens share: calls on the managers for sound, ads and analytics, two
 * scale animations, and a few lookups. Both animations kill the object's tweens and set its scale
 * first, so a repeated call starts afresh.
 */
#include "screens/Screens.h"

#include <fmt/core.h>

#include "drawing/level/Level.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/LevelAsset.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"
#include "services/analytics/AnalyticsManager.h"

namespace Screens {

void PlayClick() { AudioManager::Instance().PlaySound(AudioType::CLICK); }

void AskInterstitial(const std::string& placement) { AdsManager::Instance().ShowInterstitial(nullptr, placement); }

void LogClick(const std::string& buttonName) { AnalyticsManager::Instance().LogEvent_ButtonClick(buttonName); }

void ShrinkBannerZone() {
    MrecBannerController::I().HideBanner();
    MrecBannerController::I().ShowSmallBanner();
}

void Pop(Object& object, float fromScale, float seconds) {
    // A tween still running on the object would otherwise go on changing it alongside the new one.
    Tweens::Kill(object);
    object.SetLocalScale(fromScale);
    Tweens::Scale(object, 1, seconds).SetEase(Ease::OutBack);
}

void Dip(Object& object) {
    constexpr float PressScale = 0.95f, PressSeconds = 0.15f, ReleaseSeconds = 0.1f;
    Tweens::Kill(object);
    // A card tapped in the middle of a dip may stand at 0.97; going back to 1 gives each dip the
    // same start.
    object.SetLocalScale(1);
    Sequence(object)
        .Append(Tweens::Scale(object, PressScale, PressSeconds))
        .Append(Tweens::Scale(object, 1, ReleaseSeconds).SetEase(Ease::OutBack));
}

// Dereferenced without a check, so the data manager must already hold a `DataUser` when a screen
// asks.
DataUser& User() { return *DataManager::Instance().GetData<DataUser>(); }

AssetRef<Sprite> FinishedPicture(const LevelContent& content) { return content.level.Require<Level>().Icon->sprite; }

std::string PercentText(int percent) { return fmt::format("{0}%", percent); }

}  // namespace Screens
