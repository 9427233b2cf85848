#pragma once

#include <vector>

#include "engine/core/Math.h"

// Points joined by straight lines. As an outline, its last point joins its first.
using Polyline = std::vector<Vec2>;
// A part of the plane: what lies inside an odd number of the outlines. So it can have holes, and be in several parts.
using Region = std::vector<Polyline>;

enum class FillRule { NonZero, EvenOdd };

// Operations on outlines. Those that make new ones are exact to a ten-thousandth of a unit.
namespace Polygons {

Rect Bounds(const Polyline& points);
Rect Bounds(const Region& region);
Polyline Mapped(Polyline points, const Affine& map);
Region Mapped(Region region, const Affine& map);
// Without the points that it can lose and stay within `tolerance` of itself. Its ends are kept.
Polyline Simplified(const Polyline& line, float tolerance);
float Area(const Region& region);
bool Contains(const Region& region, Vec2 point);
// The point itself where it is inside; else the nearest point of an outline.
Vec2 ClosestPoint(const Region& region, Vec2 point);
inline Vec2 ClosestOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    const Vec2 along = end - start;
    const float squared = glm::dot(along, along);
    return squared > 0 ? start + along * Clamp01(glm::dot(point - start, along) / squared) : start;
}
// Touching does not count.
bool CrossesItself(const Polyline& outline);

// What the outlines fill. They may overlap; those of the answer do not.
Region Filled(const std::vector<Polyline>& outlines, FillRule rule);
Region Subtract(const Region& region, const Region& removed);
// Grown on every side, or shrunk by a negative distance.
Region Offset(const Region& region, float distance);

// Three points to a triangle, about one triangle for each corner.
std::vector<Vec2> Triangulate(const Region& region);
// About `count` convex pieces of like size. Along a hollow edge a piece may reach a little beyond the region, and
// crumbs far smaller than a piece are left out.
std::vector<Polyline> SplitConvex(const Region& region, int count);

}  // namespace Polygons
