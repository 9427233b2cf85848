#pragma once

#include <vector>

#include "screens/manager/PopupBase.h"

class Button;

// A debug panel whose two buttons have no work yet. It hides itself when it is created.
class PopupCheat : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void OnClickUI_1() {}
    void OnClickUI_2() {}

private:
    void OnCreate() override { GetObject().SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> btnClose, btnUI_1, btnUI_2;
    std::vector<Ref<::CanvasGroup>> targetUI_1, targetUI_2;
    bool toggleUI_1 = true, toggleUI_2 = true;
};
