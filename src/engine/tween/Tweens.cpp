/*
 * Builds the ready-made tweens, which differ in how they read, blend and write the target's value.
 * Those that go from a start to an end pass a getter and a setter to `Tweens::To`, or to `Turn`
 * for rotations. Punches and shakes instead build a `Swings` path and add it to the rest value,
 * which they reach again at the end. Either way the start or rest value is read in the begin
 * function, which returns the function that applies the progress. The lambdas hold the target by
 * reference, which works because a tween ends with its target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/AppSlot.h"
#include "engine/core/Random.h"

namespace {

// Tweens a property as one value, through a getter and setter given as member pointers. `T` must
// be something that `Lerp` takes.
template <class T>
Tween Whole(Object& target, T (Object::*get)() const, void (Object::*set)(T), T end, float duration) {
    return Tweens::To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
        duration);
}

template <class T>
Tween OneAxis(Object& target, T (Object::*get)() const, void (Object::*set)(T), int axis, float end, float duration) {
    // The whole value is read afresh at each step and only one component replaced. So a MoveX-like
    // and a MoveY-like tween can run on one object together, and neither puts back an old value of
    // the other's axis.
    const auto setAxis = [&target, get, set, axis](float value) {
        T whole = (target.*get)();
        whole[axis] = value;
        (target.*set)(whole);
    };
    return Tweens::To(
        target, [&target, get, axis] { return (target.*get)()[axis]; }, setAxis, end, duration);
}

// Rotations blend with `Slerp` rather than the `Lerp` in `To`, so this builds its own begin
// function.
Tween Turn(Object& target, Quat (Object::*get)() const, void (Object::*set)(Quat), Quat end, float duration) {
    return {target, duration, [&target, get, set, end]() -> Tween::Apply {
                return [&target, set, end, start = (target.*get)()](float t) { (target.*set)(Slerp(start, end, t)); };
            }};
}

// Offsets to pass through at even times, from rest to rest.
class Swings {
public:
    // Inserts before the last element, so the zero offsets at both ends stay there and a path
    // starts and finishes at rest.
    void Add(Vec3 offset) { offsets.insert(offsets.end() - 1, offset); }

    // The progress is spread evenly over the legs between offsets. With one added offset there are
    // two legs: progress 0.75 gives place 1.5, so leg 1, halfway from that offset back to rest. At
    // progress 1 the place is 2, and the cap on the index keeps to leg 1 with a fraction of 1
    // instead of reading past the end.
    Vec3 At(float progress) const {
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        const std::size_t index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        return Lerp(offsets[index], offsets[index + 1], ApplyEase(Ease::OutQuad, place - static_cast<float>(index)));
    }

private:
    std::vector<Vec3> offsets{Vec3(0), Vec3(0)};
};

// Rounds down, but gives at least one swing: 0.25 seconds at 10 a second gives 2, and a duration
// of 0 gives 1.
int SwingCount(float duration, int vibrations) {
    return std::max(static_cast<int>(duration * static_cast<float>(vibrations)), 1);
}

// Falls evenly without reaching 0: for a count of 4 the factors are 1, 0.75, 0.5 and 0.25.
float Fading(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

Swings ShakeSwings(float duration, float strength, int vibrations, float randomness) {
    Swings swings;
    float degrees = Random::Range(0.0f, 360.0f);
    for (int i = 0, count = SwingCount(duration, vibrations); i < count; ++i) {
        swings.Add(Vec3(Affine::Turning(degrees).x * strength * Fading(i, count), 0));
        // Half a turn sends the next swing to the opposite side, give or take the randomness. With
        // a randomness of 0 the shake stays on one line.
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    return swings;
}

// The rest value is read once, when the tween begins, and each step writes rest plus offset.
// Changes that other code makes to the property meanwhile are overwritten.
Tween Swing(Object& target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Swings swings, float duration) {
    const auto begin = [&target, get, set, swings = std::move(swings)]() -> Tween::Apply {
        return [&target, set, swings, rest = (target.*get)()](float t) { (target.*set)(rest + swings.At(t)); };
    };
    // Linear, because `Swings::At` already eases each leg; another ease on top would make the
    // swings uneven in time.
    return Tween(target, duration, begin).SetEase(Ease::Linear);
}

}  // namespace

namespace Tweens {

void Kill(const Entity& target) { AppSlot<TweenRunner>().Kill(target); }

Tween DelayedCall(float seconds, Clock clock, Callback<> callback) {
    // This has to come before the owner is dereferenced below. The caller gets an empty handle.
    if (!callback) return {};
    // There is nothing to animate, so no begin function is given: the duration is the wait, and
    // completion makes the call.
    return Tween(*callback.Owner(), seconds, nullptr).SetClock(clock).OnComplete(callback);
}

Tween Value(const Entity& target, float start, float end, float duration, Callback<float> set) {
    // The start is a constant, so nothing is read from the target, which serves only to bound the
    // tween's life.
    return To(
        target, [start] { return start; }, std::move(set), end, duration);
}

Tween Move(Object& target, Vec3 end, float duration) {
    return Whole(target, &Object::Position, &Object::SetPosition, end, duration);
}

Tween MoveY(Object& target, float end, float duration) {
    return OneAxis(target, &Object::Position, &Object::SetPosition, 1, end, duration);
}

Tween LocalMove(Object& target, Vec3 end, float duration) {
    return Whole(target, &Object::LocalPosition, &Object::SetLocalPosition, end, duration);
}

Tween LocalMoveY(Object& target, float end, float duration) {
    return OneAxis(target, &Object::LocalPosition, &Object::SetLocalPosition, 1, end, duration);
}

Tween AnchoredMove(Object& target, Vec2 end, float duration) {
    return Whole(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, end, duration);
}

Tween AnchoredMoveX(Object& target, float end, float duration) {
    return OneAxis(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, 0, end, duration);
}

Tween AnchoredMoveY(Object& target, float end, float duration) {
    return OneAxis(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, 1, end, duration);
}

Tween Scale(Object& target, Vec3 end, float duration) {
    // `Vec3` is named here instead of being left to deduction, which settles which setter
    // signature is meant; Canvas.cpp passes the same setter a single number.
    return Whole<Vec3>(target, &Object::LocalScale, &Object::SetLocalScale, end, duration);
}

Tween Scale(Object& target, float end, float duration) { return Scale(target, Vec3(end), duration); }

Tween ScaleY(Object& target, float end, float duration) {
    return OneAxis<Vec3>(target, &Object::LocalScale, &Object::SetLocalScale, 1, end, duration);
}

Tween Rotate(Object& target, Quat end, float duration) {
    return Turn(target, &Object::Rotation, &Object::SetRotation, end, duration);
}

Tween LocalRotate(Object& target, Quat end, float duration) {
    return Turn(target, &Object::LocalRotation, &Object::SetLocalRotation, end, duration);
}

Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrations, float elasticity) {
    Swings swings;
    for (int i = 0, count = SwingCount(duration, vibrations); i < count; ++i) {
        // Even swings go out by `punch`, odd ones to the other side. With 4 swings, an elasticity
        // of 0.5 and a punch of 1, the offsets are 1, -0.375, 0.5 and -0.125.
        swings.Add(punch * Fading(i, count) * (i % 2 == 0 ? 1 : -elasticity));
    }
    return Swing(target, &Object::LocalScale, &Object::SetLocalScale, std::move(swings), duration);
}

Tween ShakePosition(Object& target, float duration, float strength, int vibrations, float randomness) {
    return Swing(target, &Object::LocalPosition, &Object::SetLocalPosition,
                 ShakeSwings(duration, strength, vibrations, randomness), duration);
}

Tween ShakeRotation(Object& target, float duration, float strength, int vibrations, float randomness) {
    // The swings are drawn when the tween is made, but the rest angles are read when it begins.
    // Only the x of each offset is used, as a turn about z.
    const auto begin = [&target, swings = ShakeSwings(duration, strength, vibrations, randomness)]() -> Tween::Apply {
        return [&target, swings, rest = ToEuler(target.LocalRotation())](float t) {
            target.SetLocalRotation(FromEuler(rest + Vec3(0, 0, swings.At(t).x)));
        };
    };
    return Tween(target, duration, begin).SetEase(Ease::Linear);
}

}  // namespace Tweens
