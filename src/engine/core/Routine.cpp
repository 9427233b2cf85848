/*
 * Runs coroutines in steps, each step going from one wait to the next. `Start` takes the first
 * step at once; after that `Resume`, called with a phase, steps the routines whose wait names that
 * phase and whose condition holds. Handles point weakly at the shared record, so they report a
 * removed routine as not running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    int waitingSinceFrame = 0;
    // Stopping only marks it, since a routine may stop itself.
    bool isStopped = false;

    bool IsOver() const { return isStopped || !owner; }
};

namespace {

Wait Seconds(float seconds, Clock clock) {
    // Even a wait of 0 seconds lasts until the next frame, because `IsDue` refuses a routine that
    // already stepped in this one.
    const double end = Time::Now(clock) + seconds - Time::Tolerance;
    return Wait(RoutinePhase::Frame, [end, clock] { return Time::Now(clock) >= end; });
}

}  // namespace

Wait NextFrame() { return Wait(RoutinePhase::Frame); }
Wait GameSeconds(float seconds) { return Seconds(seconds, Clock::Game); }
Wait RealSeconds(float seconds) { return Seconds(seconds, Clock::Real); }
Wait NextFixedStep() { return Wait(RoutinePhase::FixedStep); }
Wait EndOfFrame() { return Wait(RoutinePhase::EndOfFrame); }

Wait Finished(const RoutineHandle& routine) {
    const auto isOver = [routine] { return !routine.IsRunning(); };
    return Wait(RoutinePhase::Frame, isOver);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->isStopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner});
    // Listed before its first step, so a `StopAll` made during that step finds it too.
    routines.push_back(running);
    Guarded(&owner, [&] { Step(*running); });
    RoutineHandle handle;
    handle.running = running;
    return handle;
}

void Routines::StopAll(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner == &owner) running->isStopped = true;
    }
}

void Routines::Resume(RoutinePhase phase) {
    // Routines that start on the way have had their first step, and wait for a later pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the record, not to the list's element: a step may start routines and so
        // reallocate the list.
        RunningRoutine& running = *routines[i];
        if (running.IsOver()) continue;
        const bool isSound = Guarded(running.owner.Get(), [&] {
            if (IsDue(running, phase)) Step(running);
        });
        if (!isSound) running.isStopped = true;
    }
    // Removal destroys the coroutine's frame, so it waits until the pass is over and its indexes
    // are no longer needed.
    std::erase_if(routines, [](const auto& running) { return running->IsOver(); });
}

bool Routines::IsDue(const RunningRoutine& running, RoutinePhase phase) {
    const Wait& wait = running.routine.handle.promise().wait;
    if (wait.phase != phase) return false;
    // Applies to the frame phase alone; fixed steps can come several times in one frame, and each
    // may resume the routine.
    if (phase == RoutinePhase::Frame && running.waitingSinceFrame == Time::FrameCount()) return false;
    return !wait.isOver || wait.isOver();
}

void Routines::Step(RunningRoutine& running) {
    const Routine::Handle handle = running.routine.handle;
    // Returns at the next wait, which has by then replaced the old one in the promise, or at the
    // end of the routine.
    handle.resume();
    running.waitingSinceFrame = Time::FrameCount();
    if (!handle.done()) return;
    // Set before the rethrow, since resuming a finished coroutine is undefined. The promise caught
    // the exception; throwing it again hands it to the `Guarded` call around this step.
    running.isStopped = true;
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}
