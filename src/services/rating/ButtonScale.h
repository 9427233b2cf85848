#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace Trelk::Rate {

// Swells a button while it is held, in real time.
class ButtonScale : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnDestroy() override { _tween.Kill(); }
    void ScaleUp() { ScaleTo(_scaleValue.y); }
    void ScaleDown() { ScaleTo(_scaleValue.x); }
    void ScaleTo(float scale);

    Ref<Object> _tfTarget;
    // At rest, and pressed.
    Vec2 _scaleValue{1, 1.1f};
    // Scale units a second.
    float _scaleSpeed = 1;
    bool _isDown = false;
    Tween _tween;
};

}  // namespace Trelk::Rate
