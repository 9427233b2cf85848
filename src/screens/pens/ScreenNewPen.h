#pragma once

#include "engine/assets/ActionList.h"
#include "screens/manager/ScreenBase.h"

class Button;
class Image;
class Text;

// Between two levels: how much nearer the next pen has come, or the pen just earned.
// Call `SetNextButtonAction` and `UpdatePenProgress`, and then show it.
class ScreenNewPen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    ScreenNewPen& SetNextButtonAction(Callback<> action);
    ScreenNewPen& UpdatePenProgress(bool isUnlockPen, int penID, int perPercent, int percent);
    // From the old percentage to the new one.
    void DoFillProgress(int perPercent, int percent);
    void OnClick_Next();

private:
    void ShowProgress(float value, int highestPercent);

    float durationFill = 2.5f;
    Ref<Button> btnNext;
    Ref<Text> tmpPercent;
    Ref<Image> background, imgProgressFillAmount, imgPen;
    // How content tells the two cases apart.
    ActionList onProgress, onUnlock;
    Callback<> callbackNext;
};
