#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Polygons.h"

// A shape that the queries of `Physics` find while it is running. It is on its object's layer.
class PolygonCollider : public Component {
public:
    void Describe(Fields& fields) override;

    // In the world, also while it is not running.
    Rect Bounds() const;
    Region WorldPaths() const;
    // The point itself where it is inside.
    Vec2 ClosestPoint(Vec2 worldPoint) const;

    // In the object's own space. Content writes a list of outlines, each a list of [x, y].
    Region paths;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct ColliderHit {
    Ref<PolygonCollider> collider;
    Vec2 point{0};
};

// Queries in the plane of the world. Colliders answer in the order in which they were enabled.
namespace Physics {

// A ray goes straight into the screen, so it hits whatever holds the point.
std::optional<ColliderHit> Raycast(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<ColliderHit> RaycastAll(Vec2 point, LayerMask layers = LayerMask::All());
// Null where there is none.
PolygonCollider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
// The point of each hit is the collider's nearest to the centre.
std::vector<ColliderHit> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());

}  // namespace Physics
