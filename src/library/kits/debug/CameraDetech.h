#pragma once

#include "engine/core/Component.h"

namespace MyLib {

// Draws debug rays from the camera of its object to the far corners of what that sees.
class CameraDetech : public Component {
private:
    void OnFrame() override;
};

}  // namespace MyLib
