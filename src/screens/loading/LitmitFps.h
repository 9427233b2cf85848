#pragma once

#include "engine/core/Component.h"

// Sets the frame rate, without vertical sync, and switches multi-touch off.
class LitmitFps : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    int targetFrameRate = 60;
};
