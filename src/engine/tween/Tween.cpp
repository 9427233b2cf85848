/*
 * Runs tweens, and sequences that are tweens made of other tweens. A `Tween` is a weak handle: the
 * state belongs to `TweenRunner`, or to the sequence it was put in. `Update` hands each running
 * tween its age, and `Seek` works out the cycle and progress from that alone, so late frames do
 * not add up to drift. A sequence passes its own time on to its steps. Killing just sets a mark,
 * and the state is dropped at the end of `Update`.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/AppSlot.h"

struct TweenState {
    struct Step {
        // In seconds from the start of a cycle of the sequence.
        float at;
        // Owning, because the runner lets go of a tween once it is in a sequence.
        std::shared_ptr<TweenState> tween;
        bool isDone = false;
    };

    Ref<const Entity> target;
    // Runs once, when the delay is over, and yields `apply`.
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    Callback<> onUpdate, onComplete;
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    // Both times are taken, because `SetClock` may choose the clock after the tween is made.
    double madeAtGame = Time::Now(Clock::Game), madeAtReal = Time::Now(Clock::Real);
    bool isKilled = false, isInSequence = false;

    // Of a sequence.
    std::vector<Step> steps;
    float lastAppendedAt = 0;
    double cycle = 0;

    bool IsOver() const { return isKilled || !target; }
    double Age() const { return Time::Now(clock) - (clock == Clock::Game ? madeAtGame : madeAtReal); }

    // Shows the tween at an age, and answers whether that was its end.
    bool Seek(double age) {
        const double time = age - delay;
        if (time < -Time::Tolerance) return false;
        if (begin) apply = std::exchange(begin, nullptr)();

        const bool isEndless = loops == Tween::Forever && duration > 0;
        // A duration of 0 is at its end as soon as the delay is over, so the divisions by
        // `duration` below and in the progress are not reached with 0.
        const bool isAtEnd = !isEndless && time >= double{duration} * loops - Time::Tolerance;
        const double newCycle = isAtEnd ? std::max(loops - 1, 0) : std::floor(std::max(time, 0.0) / duration);
        // With a duration of 0.5 and three loops, time 0.7 is cycle 1 at 0.2, a progress of 0.4. A
        // yoyo runs backwards in odd cycles and shows 0.6. With two loops it ends in cycle 1 at
        // full progress, and so back at 0.
        const double inCycle = isAtEnd ? duration : std::max(time - newCycle * duration, 0.0);
        SeekSteps(newCycle, inCycle);
        if (apply) {
            const auto progress = static_cast<float>(inCycle / duration);
            const bool isGoingBack = loopType == LoopType::Yoyo && std::fmod(newCycle, 2) == 1;
            apply(ApplyEase(ease, isGoingBack ? 1 - progress : progress));
        }
        // A step or `apply` may have killed this tween or removed its target.
        if (!IsOver()) onUpdate();
        return isAtEnd;
    }

    void SeekSteps(double newCycle, double inCycle) {
        // A new cycle first brings the steps of the former one to their end, so that a late frame
        // does not cut them off, and then makes them ready again. `cycle` is already updated, so
        // the inner call does not recurse further.
        if (std::exchange(cycle, newCycle) != newCycle) {
            SeekSteps(newCycle, duration);
            for (Step& step : steps) step.isDone = false;
        }
        for (Step& step : steps) {
            if (IsOver() || step.isDone || step.tween->IsOver()) continue;
            step.isDone = step.tween->Seek(inCycle - step.at);
            // Called here because `Update` passes over steps. A finished step is not marked as
            // killed, so it can play again in the next cycle.
            if (step.isDone) step.tween->onComplete();
        }
    }
};

Tween::Tween(const Entity& target, float duration, std::function<Apply()> begin) {
    const auto made = std::make_shared<TweenState>();
    made->target = target;
    if (duration > 0) {
        made->duration = duration;
        made->begin = std::move(begin);
    } else if (begin) {
        // Without a duration the end value is shown at once. The tween still joins the runner, for
        // its delay and callbacks.
        begin()(1);
    }
    AppSlot<TweenRunner>().tweens.push_back(made);
    state = made;
}

template <class Change>
Tween Tween::With(Change change) const {
    // Does nothing once the state is gone, so a handle may be kept and used after its tween has
    // ended.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && !tween->IsOver();
}

void Tween::Kill() const {
    // `onComplete` is not called for a killed tween.
    With([](TweenState& tween) { tween.isKilled = true; });
}

Sequence::Sequence(const Entity& target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto sequence = state.lock(), step = tween.state.lock();
    if (!sequence || !step) return *this;
    step->isInSequence = true;
    sequence->steps.push_back({at, step});
    // The length is read now, so delay, loops and duration must be set before the tween is
    // inserted. At 3, with a delay of 0.5 and two loops of 1 second, the sequence lasts until at
    // least 5.5.
    const float length = step->delay + step->duration * static_cast<float>(std::max(step->loops, 1));
    sequence->duration = std::max(sequence->duration, at + length);
    return *this;
}

// The empty interval moves `lastAppendedAt` to the present end. After appending 1 second and then
// 2 seconds, the second tween starts at 1, and a `Join` starts there too.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = state.lock();
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& sequence) {
        // Taken before the interval is added, so a `Join` straight after starts with the interval
        // and an `Append` after it.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // A tween of no length carries the callback, with the callback's owner as its target.
    return callback ? Append(Tween(*callback.Owner(), 0, nullptr).OnComplete(callback)) : *this;
}

void TweenRunner::Update() {
    // Tweens that are made on the way start in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the state and not to its slot in `tweens`, which may move when a callback
        // makes a tween.
        TweenState& tween = *tweens[i];
        if (tween.IsOver() || tween.isInSequence) continue;
        try {
            if (!tween.Seek(tween.Age()) || tween.IsOver()) continue;
            // Marked before the callback, which thus sees the tween as no longer active.
            tween.isKilled = true;
            tween.onComplete();
        } catch (const std::exception& error) {
            // A tween that throws is ended, and the others go on.
            tween.isKilled = true;
            Log::Fault(tween.target.Get(), error);
        }
    }
    // Left until after the loop, so that the indexes hold while callbacks run.
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver() || tween->isInSequence; });
}

void TweenRunner::Kill(const Entity& target) {
    for (const auto& tween : tweens) {
        // A step inserted since the last `Update` may still be listed here, but its life is up to
        // its sequence.
        if (tween->target == &target && !tween->isInSequence) tween->isKilled = true;
    }
}
