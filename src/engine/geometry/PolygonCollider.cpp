/*
 * Lists the colliders that are running in an application slot, and answers queries by going
 * through that list. Every query ends in `OverlapCircle`: a ray is a circle of radius 0, and the
 * single-hit queries take the first of its hits. World shapes are worked out from `paths` at each
 * call, so a moving object needs no upkeep here.
 */
#include "engine/geometry/PolygonCollider.h"

#include "engine/assets/Fields.h"
#include "engine/core/AppSlot.h"

namespace {

struct RunningColliders {
    std::vector<Ref<PolygonCollider>> list;
};

}  // namespace

void PolygonCollider::Describe(Fields& fields) { fields.Required("paths", paths); }

Rect PolygonCollider::Bounds() const { return GetObject().WorldAffine() * Polygons::Bounds(paths); }

Region PolygonCollider::WorldPaths() const { return Polygons::Mapped(paths, GetObject().WorldAffine()); }

Vec2 PolygonCollider::ClosestPoint(Vec2 worldPoint) const { return Polygons::ClosestPoint(WorldPaths(), worldPoint); }

void PolygonCollider::OnEnable() { AppSlot<RunningColliders>().list.emplace_back(this); }

void PolygonCollider::OnDisable() { std::erase(AppSlot<RunningColliders>().list, Ref(this)); }

namespace Physics {

std::optional<ColliderHit> Raycast(Vec2 point, LayerMask layers) {
    const std::vector<ColliderHit> hits = RaycastAll(point, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<ColliderHit> RaycastAll(Vec2 point, LayerMask layers) { return OverlapCircle(point, 0, layers); }

PolygonCollider* OverlapPoint(Vec2 point, LayerMask layers) {
    const std::optional<ColliderHit> hit = Raycast(point, layers);
    return hit ? hit->collider.Get() : nullptr;
}

std::vector<ColliderHit> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    std::vector<ColliderHit> hits;
    for (const Ref<PolygonCollider>& collider : AppSlot<RunningColliders>().list) {
        // Without any outline there is no nearest point to measure to.
        if (!collider || collider->paths.empty() || !layers.Has(collider->GetObject().layer)) continue;
        // The cheap test comes first and spares mapping every point of a collider that is too far
        // away.
        if (!collider->Bounds().Grown(radius).Contains(center)) continue;
        const Vec2 nearest = collider->ClosestPoint(center);
        if (glm::distance(nearest, center) <= radius) hits.push_back({collider, nearest});
    }
    return hits;
}

}  // namespace Physics
