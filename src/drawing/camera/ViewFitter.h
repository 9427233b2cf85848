#pragma once

#include "engine/core/Component.h"

// Gives the level on its object the smallest view factors that keep the picture clear of the window's sides and of the
// controls. They depend on the window's shape, so it works them out again when that changes.
class ViewFitter : public Component {
public:
    // The heights of the controls at the top and the bottom of the screen, in reference units.
    static constexpr float TopBand = 420, BottomBand = 430;

    // The level must have been initialised.
    void Fit();

private:
    void OnFrame() override;

    // Zero until the first fit.
    Vec2 fittedLayout{0};
};
