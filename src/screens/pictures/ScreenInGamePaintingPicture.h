#pragma once

#include "drawing/picture/PictureHost.h"
#include "screens/manager/ScreenBase.h"

class Button;

// The buttons around a painting picture.
class ScreenInGamePaintingPicture : public ScreenBase {
public:
    using ActionType = PictureHost::ActionType;

    void Describe(Fields& fields) override;
    void OnInit() override;
    // Drops every action.
    void OnHide() override;

    // The action runs once, at its button's next tap.
    void SubscribeAction(ActionType type, Callback<> action);
    void SetActiveBackButton(bool isActive);
    void SetActiveDoneStepButton(bool isActive);
    void SetActiveDoneViewButton(bool isActive);

private:
    void OnClickBack();
    void OnClickDoneStep();
    void OnClickDoneView();

    Ref<Button> _backButton, _doneStepButton, _doneViewButton;
    CallbackList<> _onBack, _onDoneStep, _onDoneView;
};
