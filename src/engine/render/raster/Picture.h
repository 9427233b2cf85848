#pragma once

#include "engine/core/Math.h"

using cairo_t = struct _cairo;

// Shapes that can be turned into pixels at any size: an SVG, a letter, a disc.
class Picture {
public:
    virtual ~Picture() = default;

    // In its own units, with y up.
    virtual Rect Bounds() const = 0;
    // Draws the part `view` of it over a canvas of `pixels`, top row first. Many threads may call this at once.
    virtual void Paint(cairo_t* canvas, const Rect& view, Vec2 pixels) const = 0;
};
