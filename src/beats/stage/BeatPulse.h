#pragma once

#include "engine/core/Component.h"

class CanvasGroup;

namespace VunkelBeats {

// A light that flares on the beat and dies down, for as long as the turn clock runs. Between dying down and the next
// flare it holds still, and so does not have to be drawn again.
class BeatPulse : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<CanvasGroup> group;
    // In seconds: from one flare to the next, and from the start of a turn to the first.
    float period = 0.5f, offset = 0;
    // In seconds: how long a flare takes to die down, at most the period.
    float fall = 0.2f;
    // The alpha that it dies down to, and that on a silent stage.
    float low = 0, rest = 0;
};

}  // namespace VunkelBeats
