/*
 * Runs callbacks later by starting coroutines on a behaviour. One coroutine waits a number of
 * times and then calls once, one calls again and again until its time is up, and one reports
 * progress in every frame. The public functions choose the kind and number of waits and return the
 * routine's handle. Callbacks are moved into the coroutine's own parameters, so they outlive the
 * call that passed them.
 */
#include "framework/toolbox/Scheduling.h"

#include "engine/core/Time.h"

namespace FrameWorkUtility {

namespace {

Routine CallAfter(Wait wait, int times, Callback<> callback) {
    // With a count of 0 or less there is no wait, and the callback comes as soon as the routine
    // runs.
    for (int i = 0; i < times; ++i) co_await wait;
    callback();
}

Routine CallAtIntervals(float seconds, float interval, Callback<> callback) {
    // The end is fixed when the routine starts. The tolerance keeps a last interval that lands
    // just short of it from bringing one more call.
    for (const double end = Time::Now() + seconds - Time::Tolerance; Time::Now() < end;) {
        // Time is checked before the wait, so the last call can come late: 1 second at intervals
        // of 0.4 calls near 0.4, 0.8 and 1.2.
        co_await GameSeconds(interval);
        callback();
    }
}

Routine CallEveryFrame(float duration, Callback<float> step, Callback<> onCompleted) {
    for (float progress = 0; progress < 1;) {
        // The first step already counts the current frame's time. Frames of 0.04 s over 0.1 s give
        // 0.4, 0.8 and, clamped, exactly 1, which ends the loop. A duration of 0 gives a single
        // step with 1.
        progress = duration > 0 ? Clamp01(progress + Time::Delta() / duration) : 1;
        step(progress);
        // Waiting after the step puts the completion one frame behind the final step.
        co_await NextFrame();
    }
    onCompleted();
}

}  // namespace

RoutineHandle OnEndOfFrame(Component& behaviour, Callback<> callback) {
    return behaviour.Start(CallAfter(EndOfFrame(), 1, std::move(callback)));
}

RoutineHandle InUpdates(Component& behaviour, int updates, Callback<> callback) {
    return behaviour.Start(CallAfter(NextFrame(), updates, std::move(callback)));
}

RoutineHandle OnUpdate(Component& behaviour, Callback<> callback) {
    return InUpdates(behaviour, 1, std::move(callback));
}

RoutineHandle InFixedUpdates(Component& behaviour, int ticks, Callback<> callback) {
    return behaviour.Start(CallAfter(NextFixedStep(), ticks, std::move(callback)));
}

RoutineHandle OnFixedUpdate(Component& behaviour, Callback<> callback) {
    return InFixedUpdates(behaviour, 1, std::move(callback));
}

RoutineHandle InSeconds(Component& behaviour, float seconds, Callback<> callback) {
    return behaviour.Start(CallAfter(GameSeconds(seconds), 1, std::move(callback)));
}

RoutineHandle InSecondsInterval(Component& behaviour, float seconds, float interval, Callback<> callback) {
    return behaviour.Start(CallAtIntervals(seconds, interval, std::move(callback)));
}

RoutineHandle OverSeconds(Component& behaviour, float duration, Callback<float> step, Callback<> onCompleted) {
    return behaviour.Start(CallEveryFrame(duration, std::move(step), std::move(onCompleted)));
}

}  // namespace FrameWorkUtility
