#pragma once

#include <string_view>

#include "engine/geometry/Polygons.h"

// How finely curves are cut: into as many pieces as the three limits ask for, but no more than `samples`.
struct CurveSteps {
    // A piece's length.
    float stepDistance;
    int samples;
    // How far a piece strays from its curve, and how far the curve turns along it, in radians.
    float maxChordDeviation, maxTangentAngle;
};

// The lines of SVG path data, one for each sub-path, with curves as many short pieces. A closed one ends where it
// began. Throws `ContentError`, which names the place, for anything that is not path data.
// Without `steps`, a curve looks smooth at any size.
std::vector<Polyline> ParseSvgPath(std::string_view data, std::optional<CurveSteps> steps = std::nullopt);
// The same for data that must be one unbroken line.
Polyline ParseSvgLine(std::string_view data);
