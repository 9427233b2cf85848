#pragma once

#include "engine/core/Component.h"

class Button;
class PopupCheat;

// The debug panel's button, which opens nothing yet. It hides itself when it is created.
class UICheat : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick_ShowCheat() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Ref<Button> btnShowCheat;
    Ref<PopupCheat> popupCheat;
};
