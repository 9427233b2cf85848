#pragma once

#include "engine/core/Component.h"

// Lets its object sink to a random height while the game loads.
class PenDropEffect : public Component {
public:
    void PlayAnimation();

private:
    void OnFirstFrame() override { PlayAnimation(); }
};
