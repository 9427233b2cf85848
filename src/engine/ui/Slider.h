#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

// A number in a range, shown by how far an image is filled.
class Slider : public Control, public DragHandler {
public:
    Slider() { squash = false; }
    void Describe(Fields& fields) override;

    float Min() const { return min; }
    float Max() const { return max; }
    float Value() const { return value; }
    // Each of these keeps the value within the range, and raises `onValueChanged` if it changes.
    void SetMin(float newMin);
    void SetMax(float newMax);
    void SetValue(float newValue);

    bool WantsPointer() const override { return draggable; }
    void OnPointerDown(const PointerEvent& event) override { FollowPointer(event); }
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

    CallbackList<float> onValueChanged;
    bool draggable = false;

private:
    void OnEnable() override { SetValue(value); }
    void FollowPointer(const PointerEvent& event);

    float min = 0, max = 1, value = 0;
    Ref<Image> fill;
};
