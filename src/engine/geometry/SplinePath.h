#pragma once

#include "engine/core/Component.h"
#include "engine/geometry/Spline.h"

// A spline that goes where its object goes. Content gives it as SVG path data in the object's own units, with y up:
// `"SplinePath": {"path": "M-3 0 C-1 2 1 -2 3 0"}`. Its answers are in the world; scale its object evenly.
class SplinePath : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 PositionAt(float fraction) const;
    float Length(float from = 0, float to = 1) const;
    // The fraction reached by going this far from another.
    float Travel(float from, float distance) const;

    Spline path;
};
