#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// Pops its object in shortly after its first frame, and bounces it at a click.
class ButtonAnim : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // Grows to the peak, and settles at 1 in half that time.
    void Bounce(float peakScale, float seconds);

    // Times and values. The animation does not read it.
    std::vector<Vec2> curve;
};
