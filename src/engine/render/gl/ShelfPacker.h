#pragma once

#include "engine/render/raster/Bitmap.h"

// Finds room for boxes in a square, in rows of like height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side) {}

    // The box's corner; none when it does not fit.
    std::optional<Pixel2> Place(Pixel2 size);

private:
    struct Shelf {
        int top, height, filled;
    };

    int side;
    int filledHeight = 0;
    std::vector<Shelf> shelves;
};
