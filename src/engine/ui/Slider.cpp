/*
 * Turns pointer positions and direct assignments into a value within the range. All changes go
 * through `SetValue`, which also updates the fill and notifies listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Ui.h"

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("value", value);
    fields.Optional("fill", fill);
    fields.Optional("draggable", draggable);
    fields.Event("onValueChanged", onValueChanged);
}

void Slider::SetMin(float newMin) {
    min = newMin;
    SetValue(value);
}

void Slider::SetMax(float newMax) {
    max = newMax;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    // The lower bound is applied last, so it wins when the bounds cross: with min 5 and max 3 the
    // value is 5.
    const float earlier = std::exchange(value, std::max(min, std::min(newValue, max)));
    if (fill) fill->fillAmount = max > min ? (value - min) / (max - min) : 0;
    if (value != earlier) onValueChanged.Raise(value);
}

void Slider::FollowPointer(const PointerEvent& event) {
    const Object& track = fill ? fill->GetObject() : GetObject();
    const Rect rect = track.LocalRect();
    if (!IsInteractable() || rect.IsEmpty()) return;
    // A pointer beyond the track gives a fraction outside 0 to 1, which `SetValue` clamps.
    SetValue(Lerp(min, max, (Ui::ScreenToLocal(track, event.position).x - rect.min.x) / rect.Width()));
}
