#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo };

struct TweenState;

// Names a running tween; see Tweens.h for making one. Dropping the handle leaves it running. It ends with its target,
// runs in game time with the quadratic-out ease unless told otherwise, and every call on an ended one does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    // `begin` runs once when the delay is over, and answers with the function that applies the eased progress.
    // With a duration of 0 both run at once.
    using Apply = std::function<void(float progress)>;
    Tween(const Entity& target, float duration, std::function<Apply()> begin);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    // Stops it where it is, without completing it.
    void Kill() const;

protected:
    template <class Change>
    Tween With(Change change) const;

    friend class Sequence;
    std::weak_ptr<TweenState> state;
};

// Tweens on one timeline, run by the sequence's clock. It can loop, but not as a yoyo.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Entity& target);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
};

// Runs the application's tweens, in the order made, so that of two on one value the later wins.
class TweenRunner {
public:
    void Update();
    void Kill(const Entity& target);

private:
    friend class Tween;
    std::vector<std::shared_ptr<TweenState>> tweens;
};
