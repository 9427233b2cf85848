/*
 * Builds, tracks and removes the level being drawn, and does the same for a painting picture.
 * `InitLevel` spawns the level from its catalogue entry and gives it `LevelComplete` as its
 * success callback. A win then moves the camera and, after a delay, opens the win panel, which is
 * handed `UpdateData` to credit the level. A skip credits it at once. The counter of correct
 * colours is reset at each start and read by the win panel for the accuracy.
 */
#include "screens/flow/LevelController.h"

#include "drawing/camera/Framing.h"
#include "drawing/level/Level.h"
#include "drawing/picture/PaintingPictureLevel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/PaintingPictureAsset.h"
#include "framework/data/DataUser.h"
#include "framework/pool/PoolManager.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/ingame/PopupColor.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/ingame/TutorialManager.h"
#include "screens/manager/UIManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float WonViewSeconds = 1.5f;
// Longer than the camera move, so the finished drawing rests in view for half a second before the
// panel comes.
constexpr float WinPanelDelay = 2;

}  // namespace

void LevelController::Describe(Fields& fields) {
    fields.Optional("_levelContainer", _levelContainer);
    fields.Optional("_pictureContainer", _pictureContainer);
}

Ref<Level> LevelController::Level() const { return level; }

void LevelController::InitLevel(const LevelContainer& levelContainer, int levelId) {
    DestroyCurrentLevel();
    const LevelAsset& theme = *levelContainer.LevelAsset;
    const LevelContent& content = theme.GetLevelContent(levelId);
    // Points into the catalogue and owns nothing. It stays set after the level is destroyed.
    currentLevelContent = &content;

    level = PoolManager::Instance()
                .SpawnObject(content.level, Vec3(0), FromEuler(Vec3(0)), _levelContainer.Get())
                ->Require<::Level>();
    level->Init(theme.modeType, levelId, content.sound, {this, &LevelController::LevelComplete});
    // Activated after `Init`, so the level has its theme, number and callback before it starts to
    // work.
    EnableCurrentLevel(true);
    correctColorSelected = 0;
    // `ReloadCurrentLevel` passes this number back as a level index, so an entry's `indexOrder`
    // must match its place in the catalogue.
    curIndexLevelContent = content.indexOrder;

    UIManager::Instance().ShowScreen<ScreenInGame>()->Init(content, levelId);
    AudioManager::Instance().PlayMusic(theme.SfxBgm());
    AnalyticsManager::Instance().LogEvent_LevelStart(curIndexLevelContent, level->GetName());
}

void LevelController::ReloadCurrentLevel() { GameController::Instance().LoadLevel(curIndexLevelContent); }

void LevelController::DestroyCurrentLevel() {
    if (level) {
        // Input in progress is ended first, while the level still has its content.
        level->DisableLevel();
        level->Clear();
        level->GetObject().Destroy();
        // The null reference is what the other methods test to learn that no level lives.
        level = nullptr;
    }
    UIManager::Instance().HidePopup<PopupColor>();
}

void LevelController::EnableCurrentLevel(bool isEnable) {
    if (!level) return;
    level->GetObject().SetActive(isEnable);
    level->ChangeState(isEnable);
}

void LevelController::DisableLevel() {
    if (level) level->DisableLevel();
}

void LevelController::UndoStep() {
    // Ends a stroke in progress, so that the undo does not act in the middle of one.
    DisableLevel();
    if (level) level->Undo();
}

void LevelController::SkipLevel() {
    HintCorrectColor();
    DisableLevel();
    ShowCompletePatternLevel();
    GameController::Instance().UpdateData();
}

// Needs a live level. With the counter equal to the number of colour steps, the win panel shows
// full accuracy.
void LevelController::HintCorrectColor() { correctColorSelected = level->CountColorStep(); }

void LevelController::ShowCompletePatternLevel() { level->Icon->GetObject().SetActive(true); }

void LevelController::LevelComplete(bool /*isSuccessed*/) {
    TutorialManager::ProcessCondition();
    const Vec2 place(level->GetObject().Position());
    Framing::MoveTo(Framing::OfWonLevel(place, level->ViewFactorPaintDone()), WonViewSeconds, nullptr);

    const Ref<ScreenInGame> screen = UIManager::Instance().GetScreen<ScreenInGame>();
    // Takes the buttons away for the two seconds before the panel, when the level is already won.
    screen->SetActiveFullButton(false);
    screen->PlayFxDone();
    AnalyticsManager::Instance().LogEvent_LevelWin(curIndexLevelContent, level->GetName());
    // Counts on the real clock, so the game's time scale does not stretch the wait.
    Tweens::DelayedCall(WinPanelDelay, Clock::Real, {this, &LevelController::ShowWinPanel});
}

void LevelController::ShowWinPanel() {
    UIManager::Instance().GetScreen<ScreenInGame>()->ShowPopupLevelCompelete(
        false, level->SoundEnding(), {&GameController::Instance(), &GameController::UpdateData});
}

void LevelController::LoadPicture(const PaintingPictureContent& content) {
    // Only the previous picture is removed here; `GameController::LoadPictureLevel` clears the
    // level beforehand.
    if (_picture) _picture->GetObject().Destroy();
    _picture = Instantiate<PaintingPictureLevel>(content.Level, _pictureContainer.Get());
    _picture->SetId(content.Id);
    _picture->Initialized();
    // Comes last, once the picture has its id and is initialized. The saved step is looked up by
    // that same id.
    _picture->LoadLevel(Screens::User().GetDataPaintingPictureUnlocked(content.Id).LastIndex);
}
