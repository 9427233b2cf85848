#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace FrameWorkUtility {

// Tween the position and the rotation to the target's.
void DoTransform(Object& tf, const Object& target, float duration, float delay = 0, Callback<> onCompleted = nullptr);
void DoLocalTransform(Object& tf, const Object& target, float duration, float delay = 0,
                      Callback<> onCompleted = nullptr);
// Ends the target's other tweens first.
void DOPunchScaleEff(Object* target, float punch, Ease ease);
// Takes the rectangle's width to that part of `max`, evenly.
void DOProgress(Object& rtf, float max, float percent, Component& behaviour, float duration);

// One frame's turn of the z axis towards the target.
void SmoothLookAt(Object& tf, const Object& target, float damping);
void SmoothLookAtInSeconds(Component& behaviour, Ref<Object> tf, Ref<Object> target, float damping, float duration,
                           Callback<> onCompleted = nullptr);

}  // namespace FrameWorkUtility
