#pragma once

#include <vector>

#include "engine/geometry/SvgPath.h"
#include "engine/render/Mesh.h"

struct SvgElement;

// The fill or the stroke of one shape: white triangles in the drawing's own units, with y down, and their colour.
struct SvgGeometry {
    AssetRef<Mesh> mesh;
    Color color;
};

// Back to front. It reads groups, paths and the basic shapes, in flat hexadecimal colours, with round caps and joins.
// Throws `ContentError` for any other paint, and for a transform.
std::vector<SvgGeometry> TessellateSvg(const SvgElement& root, const CurveSteps& steps);
