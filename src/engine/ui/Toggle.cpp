/*
 * Holds a two-way state, shows it through a pair of objects, and takes clicks directly or through
 * a button's `beforeClick`.
 */
#include "engine/ui/Toggle.h"

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("isOn", isOn);
    fields.Optional("button", button);
    fields.Optional("onObject", onObject);
    fields.Optional("offObject", offObject);
    fields.Event("onValueChanged", onValueChanged);
}

void Toggle::SetIsOn(bool value) {
    // The new state is stored before anything else runs, so listeners already read it from `IsOn`.
    // Setting the same state again does nothing.
    if (std::exchange(isOn, value) == value) return;
    ShowState();
    onValueChanged.Raise(value);
}

void Toggle::OnEnable() {
    if (!button) button = GetObject().Get<Button>();
    if (button) button->beforeClick.Add(this, &Toggle::Flip);
    // Brings both objects in line with the stored state without raising the event.
    ShowState();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    if (button) button->beforeClick.Remove(this, &Toggle::Flip);
}

void Toggle::Flip() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowState() const {
    if (onObject) onObject->SetActive(isOn);
    if (offObject) offObject->SetActive(!isOn);
}
