#pragma once

#include <algorithm>
#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/gl/Raster.h"

// Whether any of its colours is not white.
inline bool IsTinted(const DrawItem& item, std::span<const Vertex> triangles) {
    const auto isTint = [](Color32 color) { return color != Color32{255, 255, 255, 255}; };
    return item.IsQuad() ? isTint(item.quad.color) : std::ranges::any_of(triangles, isTint, &Vertex::color);
}

// An item of a draw list that is not hidden, with all that it is drawn from.
struct ShownItem {
    const DrawItem* item;
    std::span<const Vertex> triangles;
    // Valid for its own frame only, unlike the id.
    const Raster* raster;
    int rasterId = raster->id;
    bool isTinted = IsTinted(*item, triangles);
};
