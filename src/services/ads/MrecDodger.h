#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// Lifts its object over the MREC for as long as that shows. Its parent must reach the screen's bottom.
class MrecDodger : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    float WantedY() const;

    // From the MREC's top edge up to the object's origin.
    float clearance = 0;
    // Anchored positions: where it belongs, and where it is or is going.
    float restY = 0, targetY = 0;
    Tween step;
};
