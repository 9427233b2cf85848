#pragma once

#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/gl/Raster.h"

// An item of a draw list that is not hidden, with all that it is drawn from.
struct ShownItem {
    const DrawItem* item;
    std::span<const Vertex> triangles;
    // Valid for its own frame only, unlike the id.
    const Raster* raster;
    int rasterId = raster->id;
};
