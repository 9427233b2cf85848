#pragma once

#include "engine/core/Component.h"

class Text;

// Shows the smoothed frame time in the top left corner, over everything else.
class FPSDisplay : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    float deltaTime = 0;
    Ref<Object> overlay;
    Ref<Text> label;
};
