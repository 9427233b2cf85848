#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// Slides `content` about in `viewport` by drag and wheel, with inertia and soft ends, in real time.
// Content that fits stays at the top, or at the left.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& fields) override;

    // From 0 at the bottom to 1 at the top; in a horizontal one, from 0 at the left to 1 at the right.
    float NormalizedPosition() const;
    // Stops it there at once.
    void SetNormalizedPosition(float position);
    // Moves the content to where it has been scrolled.
    void PlaceContent();

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<Object> content;
    // The content's parent, which is also the default. It is given a clip.
    Ref<Object> viewport;
    bool horizontal = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Coast(float seconds);

    // How far the content can travel.
    float Range() const;
    // How far an offset lies beyond the ends; negative before the start.
    float Overshoot(float someOffset) const;
    // Of a screen position, in the direction in which a drag raises the offset.
    float Along(Vec2 position) const;

    // How much of the content has left by the top or the left, and how fast that grows.
    float offset = 0, velocity = 0;
    bool isDragged = false;
    // The offset that the drag asks for is `Along` the pointer plus this.
    float dragBase = 0;
    float lastFrameOffset = 0;
};
