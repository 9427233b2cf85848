/*
 * Turns an object by the pointer's sideways movement, then lets the turn run down frame by frame.
 * Dragging and spinning share one velocity and one method that applies it, and a flag holds the
 * spin back while a drag lasts.
 */
#include "framework/toolbox/components/RotateByDrag.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

void RotateByDrag::Describe(Fields& fields) {
    fields.Optional("axis", axis);
    fields.Optional("rotationSpeed", rotationSpeed);
    fields.Optional("rotationDamping", rotationDamping);
}

void RotateByDrag::OnBeginDrag(const PointerEvent&) {
    // The order must match `Axis`, whose value is the index.
    constexpr std::array Directions{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)};
    rotationAxis = Directions.at(static_cast<std::size_t>(axis));
    _dragged = true;
}

void RotateByDrag::OnDrag(const PointerEvent& event) {
    _rotationVelocity = event.delta.x * rotationSpeed;
    Turn();
}

void RotateByDrag::OnFrame() {
    if (_dragged || _rotationVelocity == 0) return;
    // Capping the loss at the remaining speed brings it to exactly 0 instead of swinging back: 0.3
    // with a loss of 0.5 stops.
    const float loss = std::min(Time::Delta() * rotationDamping, std::abs(_rotationVelocity));
    _rotationVelocity -= glm::sign(_rotationVelocity) * loss;
    Turn();
}

void RotateByDrag::Turn() {
    // Multiplied on the right, the turn is about the object's own axis.
    GetObject().SetLocalRotation(GetObject().LocalRotation() * FromEuler(rotationAxis * -_rotationVelocity));
}
