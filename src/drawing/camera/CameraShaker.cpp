/*
 * Shakes position and rotation together, with one strength serving as both distance and angle.
 */
#include "drawing/camera/CameraShaker.h"

#include "engine/tween/Tweens.h"

namespace {

constexpr int Vibrations = 10;
constexpr float Randomness = 90;

}  // namespace

void CameraShaker::OnShake(float duration, float strength) {
    Tweens::ShakePosition(GetObject(), duration, strength, Vibrations, Randomness);
    Tweens::ShakeRotation(GetObject(), duration, strength, Vibrations, Randomness);
}
