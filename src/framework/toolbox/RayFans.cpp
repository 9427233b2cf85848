/*
 * Casts a fan of rays by intersecting each one with the outlines of nearby colliders. The end
 * points are sampled first, then each becomes a ray from the common origin, and the nearest
 * collider on it is its hit. One entry point goes through the whole fan and gathers distinct
 * colliders; the other stops at the first ray that hits.
 */
#include "framework/toolbox/RayFans.h"

namespace FrameWorkUtility {

namespace {

// How much of the ray lies before the region; more than 1 where it does not get there.
float FractionBefore(const Region& region, Vec2 origin, Vec2 ray) {
    // From inside a region the hit lies at the origin itself.
    if (Polygons::Contains(region, origin)) return 0;
    // Any value above 1 means out of reach, and the caller drops it.
    float nearest = 2;
    for (const Polyline& outline : region) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 toEdge = outline[i] - origin, edge = outline[(i + 1) % outline.size()] - outline[i];
            const float turn = Cross(ray, edge);
            // A parallel edge would divide by zero; its neighbours still count.
            if (turn == 0) continue;
            // Solves origin + onRay * ray = corner + onEdge * edge. A ray (10, 0) from (0, 0)
            // against the edge from (4, -1) to (4, 1) gives 8 / 20 = 0.4 and 10 / 20 = 0.5.
            const float onRay = Cross(toEdge, edge) / turn, onEdge = Cross(toEdge, ray) / turn;
            if (onRay >= 0 && onEdge >= 0 && onEdge <= 1) nearest = std::min(nearest, onRay);
        }
    }
    return nearest;
}

std::optional<ColliderHit> CastRay(Vec2 origin, Vec2 end, LayerMask layer) {
    std::optional<ColliderHit> hit;
    float nearest = 1;
    // The circle's radius is the ray's length, so whatever the ray can touch overlaps it.
    for (const ColliderHit& inReach : Physics::OverlapCircle(origin, glm::distance(origin, end), layer)) {
        const float fraction = FractionBefore(inReach.collider->WorldPaths(), origin, end - origin);
        // An equal fraction passes, so a collider met exactly at the ray's end counts.
        if (fraction > nearest) continue;
        nearest = fraction;
        hit = {inReach.collider, Lerp(origin, end, fraction)};
    }
    return hit;
}

std::vector<Vec2> SamplePoints(Vec2 p1, Vec2 p2, float distance) {
    if (distance <= 0) throw std::invalid_argument("the rays must lie some distance apart");
    std::vector<Vec2> points;
    const float length = glm::distance(p1, p2);
    // Length 5 and distance 2 give points at 0, 2 and 4, then p2. The strict comparison keeps p2
    // from coming twice, and skips the division when p1 equals p2.
    for (int i = 0; i * distance < length; ++i) points.push_back(Lerp(p1, p2, i * distance / length));
    points.push_back(p2);
    return points;
}

}  // namespace

void MutipleRayCastAll(std::vector<ColliderHit>& results, Vec2 origin, Vec2 p1, Vec2 p2, float distance,
                       LayerMask layer) {
    for (const Vec2 point : SamplePoints(p1, p2, distance)) {
        const std::optional<ColliderHit> hit = CastRay(origin, point, layer);
        // Hits that the caller already had in the list count too, and keep their old points.
        if (hit && std::ranges::count(results, hit->collider, &ColliderHit::collider) == 0) results.push_back(*hit);
    }
}

std::optional<ColliderHit> MutipleRayCast(Vec2 origin, Vec2 p1, Vec2 p2, float distance, LayerMask layer) {
    for (const Vec2 point : SamplePoints(p1, p2, distance)) {
        if (const std::optional<ColliderHit> hit = CastRay(origin, point, layer)) return hit;
    }
    return std::nullopt;
}

}  // namespace FrameWorkUtility
