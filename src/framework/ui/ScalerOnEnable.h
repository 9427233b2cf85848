#pragma once

#include "engine/assets/ActionList.h"
#include "engine/tween/Tween.h"

// Scales an object in, each time that it is enabled.
class ScalerOnEnable : public Component {
public:
    void Describe(Fields& fields) override;
    void DoScale();

private:
    void OnEnable() override { DoScale(); }
    void OnDisable() override { tween.Kill(); }

    // Without one, its own object.
    Ref<Object> target;
    float duration = 0.15f, delay = 0;
    Ease ease = Ease::OutBack;
    Vec3 startValue{0}, endValue{1};
    // `onStart` does not wait for the delay.
    ActionList onStart, onComplete;
    Tween tween;
};
