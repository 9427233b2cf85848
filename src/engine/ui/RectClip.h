#pragma once

#include "engine/core/Component.h"

// Its object and all below it are drawn and hit only inside its rectangle.
class RectClip : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};
