/*
 * Stores an object's placement as a few inputs and derives its size and world matrix from them
 * only when asked. A setter changes an input and marks the object and its subtree stale; the next
 * read of the size or matrix recomputes it, bringing the ancestors up to date first. The marking
 * stops early at a stale object, so it relies on no up-to-date object sitting below a stale one.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

template <class T>
void Object::SetPlacement(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidatePlacement();
}

void Object::InvalidatePlacement() {
    // Everything below a stale object is stale already.
    if (std::exchange(isPlacementStale, true)) return;
    for (const auto& child : children) child->InvalidatePlacement();
}

void Object::UpdatePlacement() const {
    if (!isPlacementStale) return;
    // With a parent 200 wide, anchors from 0.25 to 0.75 and a delta of 10, the width is 200 * 0.5
    // + 10 = 110.
    size = sizeDelta + (parent ? parent->Size() * anchors.Size() : Vec2(0));
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns amounts to rotation times scale: a point is scaled along the object's
    // own axes, then turned.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = glm::vec4(LocalPosition(), 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    isPlacementStale = false;
}

// In the parent's space, whose origin is the parent's pivot. A centred parent 200 wide spans -100
// to 100, so a fraction of 0.25 lands at x = -50.
Vec2 Object::AnchorPoint() const { return parent ? parent->LocalRect().PointAt(anchors.PointAt(pivot)) : Vec2(0); }

Vec3 Object::LocalPosition() const { return anchoredPosition + Vec3(AnchorPoint(), 0); }
// Only the offset from the anchor point is stored, so a later change of the parent's size, the
// anchors or the pivot moves the local position.
void Object::SetLocalPosition(Vec3 position) { SetPlacement(anchoredPosition, position - Vec3(AnchorPoint(), 0)); }
void Object::SetLocalRotation(Quat rotation) { SetPlacement(localRotation, rotation); }
void Object::SetLocalScale(Vec3 scale) { SetPlacement(localScale, scale); }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }
Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse must stand on
    // the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

const Mat4& Object::WorldMatrix() const {
    UpdatePlacement();
    return worldMatrix;
}

Vec3 Object::ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * glm::vec4(localPoint, 1)); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // False for a determinant of zero, but also for a subnormal, infinite or NaN one, where
    // dividing by it would give useless numbers.
    if (std::isnormal(glm::determinant(axes))) return glm::inverse(axes) * (worldPoint - Position());
    // Flat art is often scaled to nothing in z alone.
    const auto inverse = WorldAffine().Inverse();
    return inverse ? Vec3(*inverse * Vec2(worldPoint), 0) : Vec3(0);
}

void Object::SetAnchors(const Rect& fractions) { SetPlacement(anchors, fractions); }
void Object::SetPivot(Vec2 fraction) { SetPlacement(pivot, fraction); }
void Object::SetAnchoredPosition(Vec2 position) { SetPlacement(anchoredPosition, Vec3(position, anchoredPosition.z)); }
void Object::SetSizeDelta(Vec2 delta) { SetPlacement(sizeDelta, delta); }
// Solves the sum in `UpdatePlacement` for the delta. The size holds for the parent's present size;
// with anchors apart, it still follows the parent afterwards.
void Object::SetSize(Vec2 newSize) { SetSizeDelta(newSize - (parent ? parent->Size() * anchors.Size() : Vec2(0))); }

Vec2 Object::Size() const {
    UpdatePlacement();
    return size;
}

void Object::Stretch() {
    SetAnchors({{0, 0}, {1, 1}});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void Object::CopyPlacement(const Object& other) {
    anchoredPosition = other.anchoredPosition;
    localScale = other.localScale;
    localRotation = other.localRotation;
    anchors = other.anchors;
    pivot = other.pivot;
    sizeDelta = other.sizeDelta;
    InvalidatePlacement();
}
