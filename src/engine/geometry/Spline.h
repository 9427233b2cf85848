#pragma once

#include <vector>

#include "engine/geometry/Polygons.h"

// A curve, kept as many short lines. A fraction is one of its length, and is limited to between 0 and 1.
class Spline {
public:
    Spline() = default;
    explicit Spline(Polyline points);

    Vec2 PositionAt(float fraction) const;
    float Length(float from = 0, float to = 1) const;
    // The fraction reached by going this far from another; 1 on a curve of no length.
    float Travel(float from, float distance) const;
    const Polyline& Points() const { return points; }

private:
    Polyline points;
    // From the start to each point.
    std::vector<float> distances;
};
