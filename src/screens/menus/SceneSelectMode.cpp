/*
 * Starts the music and banners once two things have happened, in either order: the screen is shown
 * and the loading event has been raised. `OnShow` and `OnFirstShow` both end in `InitScene`, which
 * does nothing before the event. A choice hides the screen and the MREC and passes the theme to
 * the `GameController`.
 */
#include "screens/menus/SceneSelectMode.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "screens/flow/GameController.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"

void SceneSelectMode::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Required("_btn1", _btn1);
    fields.Required("_btn2", _btn2);
    fields.Required("_bgmMain", _bgmMain);
    fields.Required("_onLoadingDone", _onLoadingDone);
}

void SceneSelectMode::OnEnable() { _onLoadingDone->OnEventRaised.Add(this, &SceneSelectMode::OnFirstShow); }

void SceneSelectMode::OnDisable() { _onLoadingDone->OnEventRaised.Remove(this, &SceneSelectMode::OnFirstShow); }

void SceneSelectMode::OnFirstFrame() {
    _btn1->onClick.Add(this, [this] { Choose(ModeType::TOLVANE); });
    _btn2->onClick.Add(this, [this] { Choose(ModeType::MIRRET); });
}

void SceneSelectMode::OnShow() {
    ScreenBase::OnShow();
    InitScene();
}

void SceneSelectMode::OnHide() {
    ScreenBase::OnHide();
    AudioManager::Instance().StopMusic();
}

void SceneSelectMode::OnFirstShow() {
    // Stays true from here on, so later showings start the music and banners directly.
    _isAlready = true;
    // If the screen is still hidden, the next `OnShow` does this instead.
    if (IsShowing()) InitScene();
}

void SceneSelectMode::InitScene() {
    if (!_isAlready) return;
    AudioManager::Instance().PlayMusic(_bgmMain);
    AdsManager::Instance().ShowMRecAboveBanner();
    MrecBannerController::I().ShowSmallBanner();
}

void SceneSelectMode::Choose(ModeType theme) {
    // Stops the music as well; the MREC needs its own call, since `OnHide` leaves it up.
    OnHide();
    AdsManager::Instance().HideMRec();
    GameController::Instance().SelectMode(theme);
}
