#pragma once

#include "engine/core/Component.h"

class Camera;

// All that a painting picture asks of the game around it. The scene that plays pictures has one, on an active object.
class PictureHost : public Component {
public:
    // The buttons of the picture's display.
    enum class ActionType { Back, DoneStep, DoneView };

    // The action runs at the button's next tap, unless the display hides first.
    virtual void SubscribeAction(ActionType type, Callback<> action) = 0;
    virtual void ShowDisplay() = 0;
    virtual void HideDisplay() = 0;
    virtual void SetActiveBackButton(bool isActive) = 0;
    virtual void SetActiveDoneStepButton(bool isActive) = 0;
    virtual void SetActiveDoneViewButton(bool isActive) = 0;
    virtual void ShowDonePopup(Callback<> onDone) = 0;
    virtual void OnPictureLeft() = 0;

    // The camera of the UI's canvas, and the box of the world that the pen stays in, which goes where that camera goes.
    virtual Camera& UiCamera() const = 0;
    virtual Rect GetMinMaxPositionPaint() const = 0;
};
