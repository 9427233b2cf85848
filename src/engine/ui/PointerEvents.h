#pragma once

#include "engine/core/Object.h"

// Positions are screen pixels.
struct PointerEvent {
    Vec2 position{0};
    // Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    // The frontmost object under the pointer.
    Ref<Object> hit;
};

// A component takes part in pointer events by deriving from some of the handlers below, which makes its object's
// rectangle a target. An event goes to the nearest object, from the one hit upwards, that has a running handler of
// its kind.
struct PointerHandler {
    virtual ~PointerHandler() = default;
    // While this is false, it counts as no handler at all.
    virtual bool WantsPointer() const { return true; }
};

// A release leaves whatever it was over, as a lifted finger does, so every press comes after an enter.
struct HoverHandler : virtual PointerHandler {
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct PressHandler : virtual PointerHandler {
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag of another object takes the press over; no click follows then.
    virtual void OnPointerUp(const PointerEvent&) {}
    // A press and a release on the same object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

struct DragHandler : virtual PointerHandler {
    // A press that will be its drag if the pointer moves far enough.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    // In every frame of a drag in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct DropHandler : virtual PointerHandler {
    // A drag was released over it. This comes before `OnEndDrag`.
    virtual void OnDrop(const PointerEvent&) = 0;
};

struct WheelHandler : virtual PointerHandler {
    virtual void OnWheel(float notches) = 0;
};
