#pragma once

#include "engine/geometry/PolygonCollider.h"

// Rays in the plane, from the origin to points `distance` apart on the way from p1 to p2, and to p2 itself.
// Each ends at its point, and hits the first collider that it meets.
namespace FrameWorkUtility {

// Adds a hit for each collider that `results` does not have yet.
void MutipleRayCastAll(std::vector<ColliderHit>& results, Vec2 origin, Vec2 p1, Vec2 p2, float distance,
                       LayerMask layer);
// The hit of the first ray that has one.
std::optional<ColliderHit> MutipleRayCast(Vec2 origin, Vec2 p1, Vec2 p2, float distance, LayerMask layer);

}  // namespace FrameWorkUtility
