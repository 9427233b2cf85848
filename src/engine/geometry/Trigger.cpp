/*
 * Raises `onEnter` for each collider that begins to share area with the object's own, by comparing
 * those found on this step with those of the step before.
 */
#include "engine/geometry/Trigger.h"

#include "engine/geometry/PolygonCollider.h"

namespace {

// Of the smaller shape. Less than this may be rounding.
constexpr float LeastSharedPart = 0.001f;

bool Overlap(Region a, Region b) {
    if (Polygons::Area(a) > Polygons::Area(b)) std::swap(a, b);
    // With a smaller shape of area 10, more than 0.01 must be shared.
    return Polygons::Area(Polygons::Subtract(a, b)) < Polygons::Area(a) * (1 - LeastSharedPart);
}

std::vector<Ref<PolygonCollider>> Overlapping(const PolygonCollider& own) {
    std::vector<Ref<PolygonCollider>> found;
    if (!own.IsRunning()) return found;
    const Rect bounds = own.Bounds();
    // The circle around the bounds only gathers candidates; `Overlap` then compares the real
    // outlines.
    for (const ColliderHit& hit : Physics::OverlapCircle(bounds.Center(), glm::length(bounds.Size()) / 2)) {
        if (hit.collider != &own && Overlap(own.WorldPaths(), hit.collider->WorldPaths())) {
            found.push_back(hit.collider);
        }
    }
    return found;
}

}  // namespace

void Trigger::OnFixedStep() {
    const auto now = Overlapping(GetObject().Require<PolygonCollider>());
    const auto before = std::exchange(inside, now);
    for (const Ref<PolygonCollider>& other : now) {
        if (other && std::ranges::count(before, other) == 0) onEnter.Raise(*other);
    }
}
