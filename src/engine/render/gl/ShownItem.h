#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/gl/Raster.h"

// How an item's colours change its pictures': by colours of their own, as by default, or only by how much of them
// shows.
struct Tint {
    bool isColored = true;
    // Where it is not coloured; in a premultiplied white, every channel is this.
    std::uint8_t opacity = 255;

    bool operator==(const Tint&) const = default;
};

inline Tint TintOf(const DrawItem& item, std::span<const Vertex> triangles) {
    const Color32 color = item.IsQuad() || triangles.empty() ? item.quad.color : triangles.front().color;
    const bool isWhite = color.r == color.a && color.g == color.a && color.b == color.a;
    const bool isOne = std::ranges::all_of(triangles, [color](const Vertex& corner) { return corner.color == color; });
    return isWhite && isOne ? Tint{false, color.a} : Tint{};
}

// An item of a draw list that is not hidden, with all that it is drawn from.
struct ShownItem {
    const DrawItem* item;
    std::span<const Vertex> triangles;
    // Valid for its own frame only, unlike the id.
    const Raster* raster;
    int rasterId = raster->id;
    Tint tint = TintOf(*item, triangles);
};
