#include "library/kits/waiting/WaitUntilEvent.h"

namespace MyLib {

namespace {

Routine WaitFor(Wait wait) { co_await wait; }

}  // namespace

WaitUntilEventBase::operator Wait() const {
    return Wait(RoutinePhase::Frame, [self = Ref(this)] { return !self->keepWaiting(); });
}

Routine WaitUntilEventBase::AsEnumerator() const { return WaitFor(*this); }

void WaitUntilEventBase::CompleteAndRemoveEventHandler() {
    RemoveEventHandler();
    isCompleted = true;
}

}  // namespace MyLib
