#pragma once

#include <memory>

#include "engine/render/gl/GlTexture.h"

// Pixels for a picture or a texture, where GL can sample them. A fraction is of the whole picture, from its lower left.
struct Raster {
    // The pixels that the whole picture has at this fineness, and the fractions of it that are held.
    Pixel2 wholeSize{1};
    Rect part{{0, 0}, {1, 1}};
    bool repeats = false;

    // Null until it has its pixels.
    std::shared_ptr<GlTexture> texture;
    // Its block of the texture, and the map from fractions to the pixels of that block.
    Pixel2 corner{0}, blockSize{0};
    Affine toBlock;

    bool isOpaque = false;
    // A quad may reach half a pixel into it, which smooths its edge.
    bool hasClearBorder = false;
    // Of a picture that is mostly clear: the fractions that are not.
    std::vector<Rect> patches;
    // Tells it from the others of its picture.
    int id = 0;
    // The number of the last frame that drew it.
    int lastUse = 0;

    int Area() const { return blockSize.x * blockSize.y; }
    Affine ToUv() const { return Affine::Scaling(1.0f / Vec2(texture->Size())) * Affine::Moving(corner) * toBlock; }
};
