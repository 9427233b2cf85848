#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/render/raster/Picture.h"

using Pixel2 = glm::ivec2;

// Premultiplied pixels, top row first.
struct Bitmap {
    Pixel2 size{0};
    std::vector<Color32> pixels;

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    // Leaves out a frame of `border` pixels.
    bool IsOpaque(int border) const;
    // The box around all pixels that show.
    Rect InkBounds() const;
    // Boxes of pixels that do not overlap, and hold all that shows with a pixel to spare.
    std::vector<Rect> Patches() const;
    // Fills the outermost pixels from their inner neighbours.
    void ExtendEdges();
};

// A wish for the part `view` of a picture, in `size` pixels, with a clear frame of `border` around them.
struct RasterJob {
    const Picture* picture;
    Rect view;
    Pixel2 size;
    int border;
};

// A bitmap for each job. The work is shared between threads, and the result does not depend on how many there are.
std::vector<Bitmap> Rasterise(std::span<const RasterJob> jobs);
