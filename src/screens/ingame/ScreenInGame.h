#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "screens/manager/ScreenBase.h"

class AudioClip;
class Button;
class Image;
class ParticleSystem;
class PopupLevelComplete;
class Sprite;
class Text;
struct LevelContent;

// What is around a level while it is played: its title, the customer with the reference picture, and the buttons.
class ScreenInGame : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    // Fills it for the level at this position in its theme.
    void Init(const LevelContent& content, int level);
    // These two slide the panels in and out.
    void ShowUI();
    void HideUI();
    // Every button but the reference picture. They stay visible.
    void SetActiveFullButton(bool isActive);

    // At every press on the level in the draw phase.
    void OnDrawStart();
    // Shows the confirm button, which runs the callback.
    void SetActiveButtonConfirmPaint(Callback<> onCompletePaint);
    void ResetButtonConfirmPaint();
    void SpawnEmote(Vec3 pos);

    void PlayFxDone();
    // Runs `callbacks`, the step that credits the level, and then shows the level-complete panel.
    // When the rating prompt is due, both wait until it has closed.
    void ShowPopupLevelCompelete(bool isSkipLevel, AssetRef<AudioClip> soundEnding, Callback<> callbacks);
    void HidePopupLevel();

private:
    void ShowThemeArt();
    void SlidePanels(float topY, float sideX);
    Routine DetectTouched();
    void SkipLevel(const LevelContent& content);

    void OnClick_Sound();
    void OnClick_SkipLevel();
    void OnClick_Back();
    void OnClick_SkinPen();
    void OnClick_Undo();
    void OnClick_Detail();

    Ref<Object> _leftPanel, _rightPanel, rectReview;
    Ref<Button> btnSound, btnSkipLevel, btnBack, btnConfirmPaint, btnSkinPen, btnUndo, btnDetail;
    Ref<Object> _redDotPen;
    Ref<Image> imgReview, imgAvatarClient;
    // The other theme's thumbnail, and the backdrop behind the level.
    Ref<Image> imgSwapMode, imgDesk;
    Ref<Text> tmpSentence, tmpLevel;
    // The hint to touch the level.
    Ref<Object> tfTap;
    Ref<PopupLevelComplete> popupLevelComplete;
    Ref<ParticleSystem> fxFirework;
    std::vector<Template> itemEmojis;

    AssetRef<Sprite> spriteReview;
    // The advertising zone comes up with the screen, and goes at the first touch.
    Tween bannerCall;
    RoutineHandle crDetectTouched;
};
