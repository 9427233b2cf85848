#pragma once

#include <vector>

#include "engine/assets/ActionList.h"
#include "engine/assets/Template.h"

class AudioClip;
class Button;
class CanvasGroup;
class Image;
class Text;

// The panel that ends a level: the picture, the accuracy, and the ways on. It is a part of the in-game screen, not one
// of the manager's popups, and stays active while hidden.
class PopupLevelComplete : public Component {
public:
    // The share of right colour choices, at most 1; a level without areas counts as 1.
    static float Accuracy(int correctChoices, int colorSteps);
    // Rounded up, but never for a rounding error alone.
    static int AccuracyPercent(float accuracy);

    void Describe(Fields& fields) override;

    // After the level has been credited.
    void OnShow(const AssetRef<AudioClip>& soundEnding);
    void OnHide();
    // Fills in the pictures and starts the bar. `isRawCurrent` shows the live capture in place of the picture.
    void Setup(bool isRawCurrent);
    void DoFillAccuracy();
    // Goes on to the pen reward, or to the next level once no pen is left to earn.
    void UpdateProgressPenReward();
    // Throws emojis from both sides for as long as the panel shows.
    void PlayEmojiFx();
    static Vec3 GetRandomFxDesPoint(const Object& point1, const Object& point2);
    void HideMRec();
    void OnClick_ChangeBeatMode() {}

private:
    void OnFirstFrame() override;
    void SetShown(bool isShown);
    void PlayEnding(const AssetRef<AudioClip>& soundEnding);
    void ShowAccuracy(float value);
    void RoutePenReward(bool isUnlockPen, int penID, int perPercent, int percent);
    void GoToNextLevel();
    void Replay();
    Routine IPlayEmojiFx(bool isLeft);
    void ThrowEmoji(Object& spawnPoint, const std::vector<Ref<Object>>& corners);

    void OnClick_Home();
    void OnClick_Next();
    void OnClick_Replay();

    float durationFill = 1.75f;
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> rawCurResult;
    Ref<Image> background, imgNextPreview, imgCurPreview, imgFillAccuracy;
    Ref<Text> tmpPercentAccuracy;
    Ref<Button> btnHome, btnNext, btnReplay;
    // Only content can give it something to do.
    Ref<Button> btnChangeMode;
    Ref<Object> tfleftSpawnPoint, tfRightSpawnPoint;
    std::vector<Template> listFxs;
    // Two corners each, of the box that a side's emojis fly into.
    std::vector<Ref<Object>> fxDesLeft, fxDesRight;
    // The panel's entrance, which is content's to make.
    ActionList onShow;

    int _nextLevel = 0;
    float _accuracy = 0;
    bool _isShowPopup = false;
};
