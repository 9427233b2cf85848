/*
 * Shows the result of a won level: its picture, the next level's picture, a filling accuracy bar
 * and emojis thrown from both sides. `OnShow` starts the sounds, the bar and the emojis, and
 * `Setup` remembers the next level for later. The next button goes through the pen reward, which
 * leads either straight on or by way of the new pen screen. The shown flag, set along with the
 * canvas group, is what stops the emoji routines.
 */
#include "screens/ingame/PopupLevelComplete.h"

#include "drawing/camera/CameraManager.h"
#include "drawing/level/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataUser.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/FrameWorkUtility.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/flow/LevelController.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "screens/manager/UIManager.h"
#include "screens/pens/ScreenNewPen.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float PraiseGap = 0.2f;
constexpr float EmojiDelay = 1, FirstEmojiDelay = 0.5f, ShortestEmojiGap = 0.5f, LongestEmojiGap = 1;
constexpr float EmojiScale = 100, EmojiFlightSeconds = 5;

void PlayPraise() { AudioManager::Instance().PlaySoundRandom(AudioType::Praise); }

}  // namespace

// Three correct choices in four steps give 0.75. The clamp is needed because an area undone and
// chosen again counts twice, so five in four can occur and gives 1. No colour steps also gives 1,
// which avoids a division by zero.
float PopupLevelComplete::Accuracy(int correctChoices, int colorSteps) {
    return colorSteps > 0 ? Clamp01(static_cast<float>(correctChoices) / colorSteps) : 1;
}

// Rounds up, so 2 of 3 shows as 67. The tolerance is subtracted first so that a tiny float excess
// over a whole percentage does not push it up by one.
int PopupLevelComplete::AccuracyPercent(float accuracy) {
    return static_cast<int>(std::ceil(accuracy * 100 - Screens::PercentTolerance));
}

void PopupLevelComplete::Describe(Fields& fields) {
    fields.Optional("durationFill", durationFill);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("rawCurResult", rawCurResult);
    fields.Required("background", background);
    fields.Required("imgNextPreview", imgNextPreview);
    fields.Required("imgCurPreview", imgCurPreview);
    fields.Required("imgFillAccuracy", imgFillAccuracy);
    fields.Required("tmpPercentAccuracy", tmpPercentAccuracy);
    fields.Required("btnHome", btnHome);
    fields.Required("btnNext", btnNext);
    fields.Required("btnReplay", btnReplay);
    fields.Optional("btnChangeMode", btnChangeMode);
    fields.Required("tfleftSpawnPoint", tfleftSpawnPoint);
    fields.Required("tfRightSpawnPoint", tfRightSpawnPoint);
    fields.Required("listFxs", listFxs);
    fields.Required("fxDesLeft", fxDesLeft);
    fields.Required("fxDesRight", fxDesRight);
    fields.Optional("onShow", onShow);
}

void PopupLevelComplete::OnFirstFrame() {
    btnHome->onClick.Add(this, &PopupLevelComplete::OnClick_Home);
    btnNext->onClick.Add(this, &PopupLevelComplete::OnClick_Next);
    btnReplay->onClick.Add(this, &PopupLevelComplete::OnClick_Replay);
}

void PopupLevelComplete::OnShow(const AssetRef<AudioClip>& soundEnding) {
    AdsManager::Instance().ShowMRecAboveBanner();
    // Marks play as ended before the panel becomes visible.
    GameController::Instance().ChangeGameState(false);
    GetObject().SetActive(true);
    SetShown(true);
    PlayEnding(soundEnding);
    Setup(false);
    // Undoes the lock that `OnClick_Next` put on the button at the previous showing.
    btnNext->interactable = true;
    onShow.Invoke();
    const auto startEmojis = [this] {
        // The panel may have been closed during the one-second delay, and then no emojis start.
        if (_isShowPopup) PlayEmojiFx();
    };
    Tweens::DelayedCall(EmojiDelay, Clock::Real, {this, startEmojis});
}

void PopupLevelComplete::OnHide() { SetShown(false); }

// Hiding makes the panel transparent and deaf to input but leaves its object active. The capture
// camera is switched on and off with it.
void PopupLevelComplete::SetShown(bool isShown) {
    canvasGroup->alpha = isShown ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = isShown;
    _isShowPopup = isShown;
    CameraManager::Instance().SetactiveCaptureCam(isShown);
}

void PopupLevelComplete::PlayEnding(const AssetRef<AudioClip>& soundEnding) {
    // Without an ending sound the praise plays at once. With a clip of 3 seconds it follows at
    // 3.2, so the two do not overlap.
    if (!soundEnding) return PlayPraise();
    AudioManager::Instance().PlaySound(soundEnding);
    Tweens::DelayedCall(soundEnding->Length() + PraiseGap, Clock::Real, {this, PlayPraise});
}

void PopupLevelComplete::Setup(bool isRawCurrent) {
    const LevelContainer& theme = GameController::Instance().LevelContainer;
    const LevelController& levels = LevelController::Instance();
    const LevelContent& current = *levels.CurrentLevelContent();
    // Takes `currentLevel` as the next level, so the win must have been credited before the panel
    // is set up. Until then the field still names the level just played.
    _nextLevel = theme.LevelSave->currentLevel;

    // The raw result object is optional in content, hence the check. It and the current preview
    // are shown in turn, never together.
    if (rawCurResult) rawCurResult->SetActive(isRawCurrent);
    imgCurPreview->GetObject().SetActive(!isRawCurrent);
    background->sprite = theme.LevelAsset->sprTheme;
    imgNextPreview->sprite = Screens::FinishedPicture(theme.LevelAsset->GetLevelContent(_nextLevel));
    imgCurPreview->sprite = Screens::FinishedPicture(current);

    // Counts the steps on the catalogue's level, not on the live one.
    _accuracy = Accuracy(levels.correctColorSelected, current.level.Require<Level>().CountColorStep());
    DoFillAccuracy();
}

void PopupLevelComplete::DoFillAccuracy() {
    // Ends a fill left over from an earlier showing, which would otherwise write to the same bar.
    Tweens::Kill(*imgFillAccuracy);
    ShowAccuracy(0);
    Tweens::Value(*imgFillAccuracy, 0, _accuracy, durationFill, {this, &PopupLevelComplete::ShowAccuracy});
}

// Runs for each value of the fill, so the bar and the number climb together. A value of 0.5 shows
// a half-full bar and 50 percent.
void PopupLevelComplete::ShowAccuracy(float value) {
    imgFillAccuracy->fillAmount = value;
    tmpPercentAccuracy->SetText(Screens::PercentText(AccuracyPercent(value)));
}

void PopupLevelComplete::UpdateProgressPenReward() {
    Screens::User().HandleProgressCurrentPenRewardUI({this, &PopupLevelComplete::RoutePenReward},
                                                     DataUser::ProgressPerLevel);
}

void PopupLevelComplete::RoutePenReward(bool isUnlockPen, int penID, int perPercent, int percent) {
    // With no pen unlocked now and none left to earn there is no progress to show, so the next
    // level starts directly.
    if (!isUnlockPen && Screens::User().IsAllSkinPlayToEarnUnlock()) return GoToNextLevel();
    const UIManager& ui = UIManager::Instance();
    ui.HideScreen<ScreenInGame>();
    ui.GetScreen<ScreenNewPen>()
        ->SetNextButtonAction({this, &PopupLevelComplete::GoToNextLevel})
        .UpdatePenProgress(isUnlockPen, penID, perPercent, percent)
        .OnShow();
    OnHide();
}

// Uses the level stored by `Setup`, so it must follow a showing of the panel.
void PopupLevelComplete::GoToNextLevel() { GameController::Instance().NextLevel(_nextLevel); }

// Called back by the loading overlay, not directly by the button.
void PopupLevelComplete::Replay() {
    LevelController& levels = LevelController::Instance();
    HideMRec();
    levels.ReloadCurrentLevel();
    UIManager::Instance().ShowScreen<ScreenInGame>();
    // Reads the level after the reload, since the old one has been destroyed by then.
    AnalyticsManager::Instance().LogEvent_ReplayLevel(levels.CurIndexLevelContent(), levels.Level()->GetName());
}

void PopupLevelComplete::PlayEmojiFx() {
    // One routine for each side, with separate random waits, so the two sides do not throw in
    // step.
    Start(IPlayEmojiFx(true));
    Start(IPlayEmojiFx(false));
}

Routine PopupLevelComplete::IPlayEmojiFx(bool isLeft) {
    co_await GameSeconds(FirstEmojiDelay);
    // The flag is tested before each throw, so a routine ends by itself within a second or so of
    // game time after the panel hides.
    while (_isShowPopup) {
        ThrowEmoji(isLeft ? *tfleftSpawnPoint : *tfRightSpawnPoint, isLeft ? fxDesLeft : fxDesRight);
        co_await GameSeconds(Random::Range(ShortestEmojiGap, LongestEmojiGap));
    }
}

void PopupLevelComplete::ThrowEmoji(Object& spawnPoint, const std::vector<Ref<Object>>& corners) {
    Object& effect = *PoolManager::Instance().SpawnObject(FrameWorkUtility::PickRandom(listFxs));
    // A pooled effect may come back with the place and scale of its last use, so parent, position
    // and scale are set again for each throw.
    effect.SetParent(&spawnPoint);
    effect.SetPosition(spawnPoint.Position());
    effect.SetLocalScale(EmojiScale);
    // `at` throws if the effect has no particle system. Likewise, each side needs at least two
    // corner objects below.
    effect.GetAllInChildren<ParticleSystem>().at(0)->Play();

    PoolElement& pooled = effect.Require<PoolElement>();
    // The effect returns to the pool when its 5-second flight ends, even if the panel has closed
    // meanwhile.
    Tweens::Move(effect, GetRandomFxDesPoint(*corners.at(0), *corners.at(1)), EmojiFlightSeconds)
        .OnComplete({&pooled, [&pooled] { pooled.DespawnSelf(); }});
}

// The two points are opposite corners of a rectangle, and the target falls somewhere inside it, at
// depth 0.
Vec3 PopupLevelComplete::GetRandomFxDesPoint(const Object& point1, const Object& point2) {
    const Vec3 a = point1.Position(), b = point2.Position();
    return {Random::Range(a.x, b.x), Random::Range(a.y, b.y), 0};
}

void PopupLevelComplete::HideMRec() { AdsManager::Instance().HideMRec(); }

void PopupLevelComplete::OnClick_Home() {
    OnHide();
    UIManager::Instance().ShowScreen<ScreenSelectLevelPaint>();
    Screens::AskInterstitial("Screen_InGame_Back");
    Screens::LogClick("Scr_InGame_Back");
}

void PopupLevelComplete::OnClick_Next() {
    UpdateProgressPenReward();
    // Blocks a second tap, which would add the pen progress again.
    btnNext->interactable = false;
    Screens::PlayClick();
    Screens::AskInterstitial("Screen_LevelCompleted_Next");
    AnalyticsManager::Instance().LogEvent("Win_Action", "ActionName", "Next");
    Screens::LogClick("Scr_LevelComplete_Next");
}

void PopupLevelComplete::OnClick_Replay() {
    HideMRec();
    Screens::PlayClick();
    Screens::AskInterstitial("Screen_LevelCompleted_Replay");
    // The reload waits for the overlay, while the panel itself is hidden at the end of this
    // method.
    AdsManager::Instance().ShowLoadingAOA(GameController::LevelChangeSeconds, {this, &PopupLevelComplete::Replay});
    Screens::LogClick("Scr_LevelComplete_Replay");
    OnHide();
}
