/*
 * Moves, turns, scales and resizes objects over time. Position, rotation and punch effects are
 * handed to the tween engine, while the width and the timed look-at pass a step to `OverSeconds`,
 * which runs it in every frame on the given behaviour. The timed look-at is the one-frame version,
 * repeated.
 */
#include "framework/toolbox/Movement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweens.h"
#include "framework/toolbox/Scheduling.h"

namespace FrameWorkUtility {

namespace {

constexpr float PunchSeconds = 0.15f, PunchElasticity = 1;
constexpr int PunchVibrations = 2;

}  // namespace

void DoTransform(Object& tf, const Object& target, float duration, float delay, Callback<> onCompleted) {
    Tweens::Move(tf, target.Position(), duration).SetDelay(delay);
    // Both tweens share delay and duration, so one callback, on the rotation, is enough for the
    // pair.
    Tweens::Rotate(tf, target.Rotation(), duration).SetDelay(delay).OnComplete(std::move(onCompleted));
}

void DoLocalTransform(Object& tf, const Object& target, float duration, float delay, Callback<> onCompleted) {
    Tweens::LocalMove(tf, target.LocalPosition(), duration).SetDelay(delay);
    Tweens::LocalRotate(tf, target.LocalRotation(), duration).SetDelay(delay).OnComplete(std::move(onCompleted));
}

void DOPunchScaleEff(Object* target, float punch, Ease ease) {
    if (!target) return;
    // Has to come before the new punch, which it would otherwise end as well.
    Tweens::Kill(*target);
    Tweens::PunchScale(*target, Vec3(punch), PunchSeconds, PunchVibrations, PunchElasticity).SetEase(ease);
}

void DOProgress(Object& rtf, float max, float percent, Component& behaviour, float duration) {
    // The starting width is read once, at the call, so every step blends between the same two
    // ends: from 100 to 200 * 0.25 = 50, half way is 75. The height is read anew in each step.
    const auto resize = [&rtf, from = rtf.SizeDelta().x, to = max * percent](float progress) {
        rtf.SetSizeDelta({Lerp(from, to, progress), rtf.SizeDelta().y});
    };
    if (duration <= 0) return resize(1);
    OverSeconds(behaviour, duration, {&rtf, resize});
}

void SmoothLookAt(Object& tf, const Object& target, float damping) {
    const Vec3 way = target.Position() - tf.Position();
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (way == Vec3(0)) return;
    // Looking straight up or down, the usual up axis is parallel to the way and fixes no rotation,
    // so another one takes its place.
    const bool isUpright = way.x == 0 && way.z == 0;
    const Quat facing = glm::quatLookAtLH(glm::normalize(way), isUpright ? Vec3(0, 0, -1) : Vec3(0, 1, 0));
    // Damping 5 in a frame of 0.02 s covers a tenth of the remaining turn; the clamp keeps a long
    // frame from overshooting.
    tf.SetRotation(Slerp(tf.Rotation(), facing, Clamp01(Time::Delta() * damping)));
}

void SmoothLookAtInSeconds(Component& behaviour, Ref<Object> tf, Ref<Object> target, float damping, float duration,
                           Callback<> onCompleted) {
    // Progress is ignored, as damping sets the pace. The duration only limits how long the turning
    // goes on, so it may end short of the target.
    const auto turn = [tf, target, damping](float) { SmoothLookAt(*tf, *target, damping); };
    OverSeconds(behaviour, duration, {&behaviour, turn}, std::move(onCompleted));
}

}  // namespace FrameWorkUtility
