#pragma once

#include "engine/core/Component.h"

class Button;

// Covers a scene while the device is offline. Unlike `PanelNoInternet` it asks no remote variable and stops nothing.
class PopupNointernet : public Component {
public:
    void Describe(Fields& fields) override;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Button> btnOk;
    Ref<Object> content;
    bool isShow = false;
};
