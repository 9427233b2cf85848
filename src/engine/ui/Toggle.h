#pragma once

#include "engine/ui/Button.h"

// On or off. It flips when it is clicked; or, if it has a button, when that is, before the button's listeners run.
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    // Raises `onValueChanged` if that is a change.
    void SetIsOn(bool value);

    bool WantsPointer() const override { return !button; }
    void OnPointerClick(const PointerEvent&) override { Flip(); }

    CallbackList<bool> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Flip();
    void ShowState() const;

    bool isOn = false;
    // By default the one on its own object, if there is one.
    Ref<Button> button;
    // Each is active only in its state. Either may be empty.
    Ref<Object> onObject, offObject;
};
