#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

class Component;

// The places in a frame where a routine can go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

// g++ 12 destroys twice a lambda that is written inside a `co_await` expression, so a condition that owns
// something is refused unless it has a name: `const auto isOver = [name] { ... }; co_await Until(isOver);`.
template <class Condition>
concept SafeCondition = std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>;

// What a routine waits for: the first time that its phase comes with the condition true.
class Wait {
public:
    explicit Wait(RoutinePhase phase = RoutinePhase::Frame) : phase(phase) {}
    template <class Condition>
    requires SafeCondition<Condition> Wait(RoutinePhase phase, Condition&& isOver) : phase(phase), isOver(isOver) {}

private:
    friend class Routines;
    RoutinePhase phase;
    std::function<bool()> isOver;
};

// All but the last two of these take at least one frame.
Wait NextFrame();
Wait GameSeconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFixedStep();
Wait EndOfFrame();

template <class Condition>
requires SafeCondition<Condition> Wait Until(Condition&& condition) { return Wait(RoutinePhase::Frame, condition); }

// A function that waits across frames; `Component::Start` runs it. Write it as a member function that takes its
// arguments by value: references and a lambda's captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

struct RunningRoutine;

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();

private:
    friend class Routines;
    std::weak_ptr<RunningRoutine> running;
};

// Waits until another routine has ended or been stopped.
Wait Finished(const RoutineHandle& routine);

// Runs the application's routines.
class Routines {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Resume(RoutinePhase phase);

private:
    static void Step(RunningRoutine& running);
    static bool IsDue(const RunningRoutine& running, RoutinePhase phase);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};
