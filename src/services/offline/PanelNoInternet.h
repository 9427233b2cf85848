#pragma once

#include "engine/core/Component.h"

class Button;

// Covers the game and stops game time while the device is offline, where remote configuration asks for that.
class PanelNoInternet : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsShow() const { return _isShow; }
    void OnShow();
    void OnHide();
    void OnBtnOkClicked();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Object> _content;
    Ref<Button> _btnOk;
    bool _isShow = false;
};
