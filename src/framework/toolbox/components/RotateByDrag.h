#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// Turns its object by sideways drags, and lets it spin to rest afterwards.
class RotateByDrag : public Component, public DragHandler {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragged = false; }

private:
    void OnFrame() override;
    void Turn();

    Axis axis = Axis::X;
    // Degrees to a pixel, and the degrees a frame that the spin loses in a second.
    float rotationSpeed = 0, rotationDamping = 0;
    float _rotationVelocity = 0;
    bool _dragged = false;
    Vec3 rotationAxis{0};
};
