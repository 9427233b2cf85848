/*
 * Turns pointer events into scale tweens on one target: a press heads for _scaleValue.y, a release
 * for _scaleValue.x, and leaving or re-entering while held switches between them. Each change goes
 * through ScaleTo, which replaces the running tween.
 */
#include "services/rating/ButtonScale.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace Trelk::Rate {

void ButtonScale::Describe(Fields& fields) {
    fields.Optional("_tfTarget", _tfTarget);
    fields.Optional("_scaleValue", _scaleValue);
    fields.Optional("_scaleSpeed", _scaleSpeed);
}

void ButtonScale::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    ScaleUp();
}

void ButtonScale::OnPointerUp(const PointerEvent&) {
    _isDown = false;
    ScaleDown();
}

void ButtonScale::OnPointerEnter(const PointerEvent&) {
    if (_isDown) ScaleUp();
}

void ButtonScale::OnPointerExit(const PointerEvent&) {
    if (_isDown) ScaleDown();
}

void ButtonScale::OnCreate() {
    if (!_tfTarget) _tfTarget = GetObject();
    _tfTarget->SetLocalScale(_scaleValue.x);
}

void ButtonScale::ScaleTo(float scale) {
    _tween.Kill();
    if (_scaleSpeed <= 0) return;
    // The time follows the distance left, so a press reversed at 1.05 returns to 1 in 0.05 seconds
    // at speed 1.
    const float seconds = std::abs(scale - _tfTarget->LocalScale().x) / _scaleSpeed;
    _tween = Tweens::Scale(*_tfTarget, scale, seconds).SetClock(Clock::Real);
}

}  // namespace Trelk::Rate
