/*
 * Restarts a scale tween at each enabling or at the "DoScale" action, and reports its start and
 * end through action lists. The handle is kept so that a restart or a disable can kill the tween.
 */
#include "framework/ui/ScalerOnEnable.h"

#include "engine/tween/Tweens.h"

void ScalerOnEnable::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("ease", ease);
    fields.Optional("startValue", startValue);
    fields.Optional("endValue", endValue);
    fields.Optional("onStart", onStart);
    fields.Optional("onComplete", onComplete);
    fields.Action("DoScale", {this, &ScalerOnEnable::DoScale});
}

void ScalerOnEnable::DoScale() {
    tween.Kill();
    Object& scaled = target ? *target : GetObject();
    // Set at once, so that the object already has its start scale during the delay.
    scaled.SetLocalScale(startValue);
    tween = Tweens::Scale(scaled, endValue, duration).SetEase(ease).SetDelay(delay);
    tween.OnComplete({this, [this] { onComplete.Invoke(); }});
    onStart.Invoke();
}
