#include "library/kits/waiting/WaitUntilEvent.h"

namespace MyLib {

namespace {

Routine WaitFor(Wait wait) { co_await wait; }

}  // namespace

WaitUntilEventBase::operator Wait() const {
    const auto isOver = [self = Ref(this)] { return !self->keepWaiting(); };
    return Wait(RoutinePhase::Frame, isOver);
}

Routine WaitUntilEventBase::AsEnumerator() const { return WaitFor(*this); }

void WaitUntilEventBase::CompleteAndRemoveEventHandler() {
    RemoveEventHandler();
    isCompleted = true;
}

}  // namespace MyLib
