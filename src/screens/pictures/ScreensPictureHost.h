#pragma once

#include "drawing/picture/PictureHost.h"

// Leads a painting picture's requests to its display and its done popup. The cards make way for it until it is left.
class ScreensPictureHost : public PictureHost {
public:
    void SubscribeAction(ActionType type, Callback<> action) override;
    void ShowDisplay() override;
    void HideDisplay() override;
    void SetActiveBackButton(bool isActive) override;
    void SetActiveDoneStepButton(bool isActive) override;
    void SetActiveDoneViewButton(bool isActive) override;
    void ShowDonePopup(Callback<> onDone) override;
    void OnPictureLeft() override;
    Camera& UiCamera() const override;
    Rect GetMinMaxPositionPaint() const override;
};
