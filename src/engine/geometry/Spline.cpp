/*
 * Turns a fraction of a curve's length into a point by searching a table of running lengths, which
 * the constructor builds with one entry for each point.
 */
#include "engine/geometry/Spline.h"

Spline::Spline(Polyline through) : points(std::move(through)) {
    float total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) total += glm::distance(points[i - 1], points[i]);
        distances.push_back(total);
    }
}

Vec2 Spline::PositionAt(float fraction) const {
    if (points.empty()) return Vec2(0);
    const float distance = Length(0, fraction);
    // The first entry beyond the distance. It is larger than the one before it, so repeated points
    // never make the division below one by zero.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return points.back();
    const float along = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return Lerp(points[next - 1], points[next], along);
}

float Spline::Length(float from, float to) const {
    return distances.empty() ? 0 : distances.back() * std::abs(Clamp01(to) - Clamp01(from));
}

float Spline::Travel(float from, float distance) const {
    const float length = Length();
    return length > 0 ? Clamp01(Clamp01(from) + distance / length) : 1;
}
