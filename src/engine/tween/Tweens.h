#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

// The tweens. The first argument is the target: the tween ends with it, and `Kill` finds it by it.
// A start value is read when the tween begins, which is after its delay.
namespace Tweens {

void Kill(const Entity& target);

// Ends with the callback's owner. Killing the handle cancels it, and so does `Kill` of the owner.
Tween DelayedCall(float seconds, Clock clock, Callback<> callback);

// Any value that `Lerp` takes. `get` and `set` may use nothing that dies before the target.
template <class T, class Get, class Set>
Tween To(const Entity& target, Get get, Set set, T end, float duration) {
    return Tween(target, duration,
                 [=]() -> Tween::Apply { return [set, end, start = T(get())](float t) { set(Lerp(start, end, t)); }; });
}

// A number between two ends, handed to `set`.
Tween Value(const Entity& target, float start, float end, float duration, Callback<float> set);

Tween Move(Object& target, Vec3 end, float duration);
Tween MoveY(Object& target, float end, float duration);
Tween LocalMove(Object& target, Vec3 end, float duration);
Tween LocalMoveY(Object& target, float end, float duration);
Tween AnchoredMove(Object& target, Vec2 end, float duration);
Tween AnchoredMoveX(Object& target, float end, float duration);
Tween AnchoredMoveY(Object& target, float end, float duration);
Tween Scale(Object& target, Vec3 end, float duration);
Tween Scale(Object& target, float end, float duration);
Tween ScaleY(Object& target, float end, float duration);
// By the shortest way.
Tween Rotate(Object& target, Quat end, float duration);
Tween LocalRotate(Object& target, Quat end, float duration);

// Anything with `Alpha` and `SetAlpha`: a renderer, a graphic, a canvas group.
template <class T>
Tween Fade(T& target, float end, float duration) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, end,
        duration);
}

// Swings out by `punch` and back, ever less. `elasticity` is how far it swings to the other side, from 0 to 1.
Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrations, float elasticity);
// Jumps about, ever less, `vibrations` times a second; each jump turns back within `randomness` degrees.
Tween ShakePosition(Object& target, float duration, float strength, int vibrations, float randomness);
Tween ShakeRotation(Object& target, float duration, float strength, int vibrations, float randomness);

}  // namespace Tweens
