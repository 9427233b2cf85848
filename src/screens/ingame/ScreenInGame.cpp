/*
 * Runs what surrounds a level in play: it fills the title and the customer, slides the panels, and
 * turns button clicks into calls on the level, popup and ad managers. Init supplies the content,
 * OnShow brings the panels in and schedules the advertising zone, and the first touch takes that
 * zone away. A level ends through ShowPopupLevelCompelete, which a skip uses as well: the panels
 * go out, the level is credited, and the result panel opens. The confirm button gets its listener
 * anew for each step, while the other clicks are wired once in OnInit.
 */
#include "screens/ingame/ScreenInGame.h"

#include <fmt/core.h>

#include "drawing/level/Level.h"
#include "engine/core/Pointer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/CustomerAsset.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/ItemEmoji.h"
#include "framework/utility/FrameWorkUtility.h"
#include "framework/utility/GameobjectExtension.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/flow/LevelController.h"
#include "screens/ingame/PopupColor.h"
#include "screens/ingame/PopupDetail.h"
#include "screens/ingame/PopupLevelComplete.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "screens/manager/UIManager.h"
#include "screens/menus/PopupSetting.h"
#include "screens/pens/ScreenSkin.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rating/RateManager.h"

namespace {

constexpr float SlideSeconds = 0.5f, HiddenTopY = 500, HiddenSideX = 250;
constexpr float BannerDelay = 0.1f;
constexpr Vec3 EmoteShift{0, 0, -7500};

void ShowBannerZone() {
    MrecBannerController::I().ShowBanner();
    MrecBannerController::I().ShowSmallBanner();
}

}  // namespace

void ScreenInGame::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Required("_leftPanel", _leftPanel);
    fields.Required("_rightPanel", _rightPanel);
    fields.Required("btnSound", btnSound);
    fields.Required("btnSkipLevel", btnSkipLevel);
    fields.Required("btnBack", btnBack);
    fields.Required("btnConfirmPaint", btnConfirmPaint);
    fields.Required("btnSkinPen", btnSkinPen);
    fields.Required("btnUndo", btnUndo);
    fields.Required("btnDetail", btnDetail);
    fields.Required("_redDotPen", _redDotPen);
    fields.Required("rectReview", rectReview);
    fields.Required("imgReview", imgReview);
    fields.Required("imgAvatarClient", imgAvatarClient);
    // Templates may leave out the two theme pictures; ShowThemeArt tests each one before it sets a
    // sprite.
    fields.Optional("imgSwapMode", imgSwapMode);
    fields.Optional("imgDesk", imgDesk);
    fields.Required("tmpSentence", tmpSentence);
    fields.Required("tmpLevel", tmpLevel);
    fields.Required("tfTap", tfTap);
    fields.Required("popupLevelComplete", popupLevelComplete);
    fields.Required("fxFirework", fxFirework);
    fields.Optional("itemEmojis", itemEmojis);
}

// Leaves btnConfirmPaint without a listener, since SetActiveButtonConfirmPaint gives it one for
// each step. HideUI at the end sends the panels to their hidden places, from which the first
// ShowUI slides them in.
void ScreenInGame::OnInit() {
    ScreenBase::OnInit();
    btnSound->onClick.Add(this, &ScreenInGame::OnClick_Sound);
    btnSkipLevel->onClick.Add(this, &ScreenInGame::OnClick_SkipLevel);
    btnBack->onClick.Add(this, &ScreenInGame::OnClick_Back);
    btnSkinPen->onClick.Add(this, &ScreenInGame::OnClick_SkinPen);
    btnUndo->onClick.Add(this, &ScreenInGame::OnClick_Undo);
    btnDetail->onClick.Add(this, &ScreenInGame::OnClick_Detail);
    HideUI();
}

// The level's own name wins over the customer's random sentence, which fills in only when the name
// is empty. `level` counts from zero, so 0 reads "Level 1". The picture is also kept in
// spriteReview, because OnClick_Detail hands it to the detail popup later.
void ScreenInGame::Init(const LevelContent& content, int level) {
    const auto customer = DataManager::Instance().GetAsset<CustomerAsset>()->GetRandom();
    const std::string& levelName = content.level.Require<Level>().Name;
    spriteReview = Screens::FinishedPicture(content);
    imgReview->sprite = spriteReview;
    imgAvatarClient->sprite = customer.avatar;
    tmpSentence->SetText(levelName.empty() ? customer.sentence : levelName);
    tmpLevel->SetText(fmt::format("Level {0}", level + 1));
    tfTap->SetActive(true);
}

void ScreenInGame::OnShow() {
    // Turns the level back on after OnClick_SkinPen has switched it off for the pen screen.
    LevelController::Instance().EnableCurrentLevel(true);
    ShowThemeArt();
    ScreenBase::OnShow();
    ShowUI();
    _redDotPen->SetActive(Screens::User().GetNotificationNewPen());
    // A repeated show must not leave an earlier banner call or touch watcher running beside the
    // new one, so each is stopped before it is replaced.
    bannerCall.Kill();
    bannerCall = Tweens::DelayedCall(BannerDelay, Clock::Real, {this, ShowBannerZone});
    crDetectTouched.Stop();
    crDetectTouched = Start(DetectTouched());
}

void ScreenInGame::OnHide() {
    HideUI();
    ScreenBase::OnHide();
}

// The swap picture shows the theme that is not being played: MIRRET gives TOLVANE, and whatever
// else is current gives MIRRET. The desk keeps its sprite while no theme is set.
void ScreenInGame::ShowThemeArt() {
    const GameController& game = GameController::Instance();
    const AssetRef<ModeAsset> themes = DataManager::Instance().GetAsset<ModeAsset>();
    const AssetRef<LevelAsset>& theme = game.LevelContainer.LevelAsset;
    const ModeType other = game.CurrentMode() == ModeType::MIRRET ? ModeType::TOLVANE : ModeType::MIRRET;
    if (imgSwapMode) imgSwapMode->sprite = themes->GetLevelAssetByMode(other)->sprThumb;
    if (imgDesk && theme) imgDesk->sprite = theme->sprDesk;
}

// Checks once a frame, and takes a press already held when the screen opens as a touch. With the
// 0.1 second delay, a touch at 0.05 cancels the pending banners, while one at 0.3 finds them up
// and shrinks the zone. It then ends, and the next OnShow starts another.
Routine ScreenInGame::DetectTouched() {
    while (!Pointer::WentDown() && !Pointer::IsHeld()) co_await NextFrame();
    // A zone that came up after the first touch would cover the swatches for the whole level.
    bannerCall.Kill();
    Screens::ShrinkBannerZone();
}

// Puts the screen back into its playing state: besides sliding the panels in, it closes the result
// panel and enables the buttons again.
void ScreenInGame::ShowUI() {
    SlidePanels(0, 0);
    popupLevelComplete->OnHide();
    SetActiveFullButton(true);
}

void ScreenInGame::HideUI() { SlidePanels(HiddenTopY, HiddenSideX); }

// One sideX serves both panels with opposite signs: 250 sends the left one to -250 and the right
// one to 250, and 0 brings both home.
void ScreenInGame::SlidePanels(float topY, float sideX) {
    Tweens::AnchoredMoveY(*rectReview, topY, SlideSeconds);
    Tweens::AnchoredMoveX(*_leftPanel, -sideX, SlideSeconds);
    Tweens::AnchoredMoveX(*_rightPanel, sideX, SlideSeconds);
}

void ScreenInGame::SetActiveFullButton(bool isActive) {
    for (const Ref<Button>& button : {btnSkipLevel, btnBack, btnConfirmPaint, btnSkinPen, btnUndo, btnSound}) {
        button->SetEnabled(isActive);
    }
}

void ScreenInGame::OnDrawStart() {
    tfTap->SetActive(false);
    GameController::Instance().ChangeGameState(true);
}

void ScreenInGame::SetActiveButtonConfirmPaint(Callback<> onCompletePaint) {
    // Without this, the callbacks of earlier steps would run again with the new one.
    btnConfirmPaint->onClick.Clear();
    btnConfirmPaint->onClick.Add(this, [this, onCompletePaint] {
        // The callback must not arm the button itself, because the reset that follows would hide
        // it again.
        onCompletePaint();
        ResetButtonConfirmPaint();
        AudioManager::Instance().PlaySound(AudioType::Stick);
        Screens::AskInterstitial("Screen_InGame_ConfirmPaint");
    });
    btnConfirmPaint->GetObject().SetActive(true);
}

// Only hides the button. Its listener stays until SetActiveButtonConfirmPaint replaces it.
void ScreenInGame::ResetButtonConfirmPaint() { btnConfirmPaint->GetObject().SetActive(false); }

void ScreenInGame::SpawnEmote(Vec3 pos) {
    Object& object = *PoolManager::Instance().SpawnObject(FrameWorkUtility::PickRandom(itemEmojis));
    ItemEmoji& emote = object.Require<ItemEmoji>().SetData();
    GameobjectExtension::SetParent(object, &GetObject());
    // The shift is local to this screen, so it has to come after SetParent. It moves the emoji
    // along z alone: a local z of 0 becomes -7500.
    object.SetLocalPosition(object.LocalPosition() + EmoteShift);
    emote.SetPositionEmoji(pos).Play();
}

void ScreenInGame::PlayFxDone() { fxFirework->Play(); }

// The first argument has no effect: a skipped level and a finished one take the same path.
void ScreenInGame::ShowPopupLevelCompelete(bool /*isSkipLevel*/, AssetRef<AudioClip> soundEnding,
                                           Callback<> callbacks) {
    using Trelk::Rate::RateManager;
    HideUI();
    // Holds the sound and the callback by value, since it may run long after this call has
    // returned. The callback goes first because the panel's OnShow counts on a level that is
    // already credited.
    const Callback<> sequence(this, [this, soundEnding, callbacks] {
        callbacks();
        popupLevelComplete->OnShow(soundEnding);
    });
    // Has to come before IsShow is read, as this is the call that may bring the prompt up.
    RateManager::I().CheckShowRate();
    if (RateManager::I().IsShow()) return RateManager::OnHide().Add(sequence);
    sequence();
}

void ScreenInGame::HidePopupLevel() {
    ShowUI();
    popupLevelComplete->OnHide();
}

// A skip can come in the middle of a step, so the confirm button and the colour popup are put away
// before the result panel opens. LevelController::SkipLevel is passed as the crediting step.
// Analytics get both a skip and a win for the level, under the same number and name.
void ScreenInGame::SkipLevel(const LevelContent& content) {
    const Level& original = content.level.Require<Level>();
    AnalyticsManager::Instance().LogEvent_SkipLevel(content.indexOrder, original.GetName());
    ResetButtonConfirmPaint();
    UIManager::Instance().HidePopup<PopupColor>();
    ShowPopupLevelCompelete(false, original.SoundEnding(), {&LevelController::Instance(), &LevelController::SkipLevel});
    AnalyticsManager::Instance().LogEvent_LevelWin(content.indexOrder, original.GetName());
}

void ScreenInGame::OnClick_Sound() {
    LevelController::Instance().DisableLevel();
    Screens::PlayClick();
    UIManager::Instance().ShowPopup<PopupSetting>();
    Screens::LogClick("Scr_InGame_Setting");
}

void ScreenInGame::OnClick_SkipLevel() {
    Screens::PlayClick();
    Screens::LogClick("Scr_InGame_SkipLevel");
    const LevelContent* content = LevelController::Instance().CurrentLevelContent();
    // Without a current level the click is still logged, but no ad is offered.
    if (!content) return;
    // The skip runs only from the reward callback. It captures the pointer, so the content has to
    // stay in place while the ad plays.
    AdsManager::Instance().ShowRewarded({this, [this, content] { SkipLevel(*content); }}, "Screen_InGame_SkipLevel");
}

// Drops the level for good, unlike OnClick_SkinPen, which keeps it for the player's return. The
// interstitial is asked for once the level grid has been shown.
void ScreenInGame::OnClick_Back() {
    ResetButtonConfirmPaint();
    GameController::Instance().DestroyCurrentLevel();
    UIManager::Instance().HidePopup<PopupColor>();
    OnHide();
    UIManager::Instance().ShowScreen<ScreenSelectLevelPaint>();
    Screens::PlayClick();
    Screens::AskInterstitial("Screen_InGame_Back");
    Screens::LogClick("Scr_InGame_Back");
}

void ScreenInGame::OnClick_SkinPen() {
    LevelController::Instance().DisableLevel();
    // Clears the flag that OnShow reads for the red dot, so the dot is gone when the player comes
    // back.
    Screens::User().SetActiveNotificationNewPen(false);
    Screens::PlayClick();
    UIManager::Instance().ShowScreen<ScreenSkin>();
    LevelController::Instance().EnableCurrentLevel(false);
    Screens::LogClick("Scr_InGame_SkinPen");
}

void ScreenInGame::OnClick_Undo() {
    LevelController::Instance().UndoStep();
    Screens::PlayClick();
    Screens::LogClick("Scr_InGame_Undo");
    Screens::AskInterstitial("Screen_InGame_Undo");
}

void ScreenInGame::OnClick_Detail() {
    Screens::PlayClick();
    UIManager::Instance().ShowPopup<PopupDetail>()->SetData(spriteReview);
    Screens::LogClick("Scr_InGame_Detail");
}
