#pragma once

#include "engine/core/Component.h"

// Later calls, as routines of a behaviour: they stop when its object is deactivated. Seconds are game time.
namespace FrameWorkUtility {

RoutineHandle OnEndOfFrame(Component& behaviour, Callback<> callback);
RoutineHandle InUpdates(Component& behaviour, int updates, Callback<> callback);
RoutineHandle OnUpdate(Component& behaviour, Callback<> callback);
RoutineHandle InFixedUpdates(Component& behaviour, int ticks, Callback<> callback);
RoutineHandle OnFixedUpdate(Component& behaviour, Callback<> callback);
RoutineHandle InSeconds(Component& behaviour, float seconds, Callback<> callback);
// After every interval, until the seconds have passed.
RoutineHandle InSecondsInterval(Component& behaviour, float seconds, float interval, Callback<> callback);
// Calls `step` in every frame with the part of the duration that has passed, the last time with 1.
RoutineHandle OverSeconds(Component& behaviour, float duration, Callback<float> step, Callback<> onCompleted = nullptr);

}  // namespace FrameWorkUtility
