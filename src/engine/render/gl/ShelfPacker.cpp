/*
 * Sets boxes side by side on shelves that fill the square from row 0 on, taking the least high
 * shelf that still holds the box.
 */
#include "engine/render/gl/ShelfPacker.h"

namespace {

constexpr int HeightStep = 8;

}  // namespace

std::optional<Pixel2> ShelfPacker::Place(Pixel2 size) {
    if (size.x > side) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = size.y <= shelf.height && shelf.filled + size.x <= side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    // A box 10 high rounds up to 16; shelves above 24 waste too much, so a new one is begun while
    // there is room.
    const bool isWasteful = !best || best->height > height + height / 2;
    if (isWasteful && filledHeight + height <= side) {
        best = &shelves.emplace_back(Shelf{filledHeight, height, 0});
        filledHeight += height;
    }
    if (!best) return std::nullopt;
    best->filled += size.x;
    return Pixel2(best->filled - size.x, best->top);
}
