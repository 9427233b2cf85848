#pragma once

#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

// Pixels that code can read and write: straight alpha, row by row from the bottom.
class Texture : public Asset {
public:
    Texture(int width, int height, Color32 fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<Color32>& Pixels() const { return pixels; }
    // Replaces them all; the count must be the same.
    void SetPixels(std::vector<Color32> newPixels);
    // Replaces the block whose lower left pixel is (x, y); it must lie inside. Only its rows are sent to the screen.
    void SetPixels(int x, int y, int blockWidth, std::span<const Color32> block);

    // Counts the changes.
    int Revision() const { return revision; }
    // What `Revision` became when the row last changed.
    int RowRevision(int y) const { return rowRevisions[y]; }

private:
    int width, height;
    std::vector<Color32> pixels;
    int revision = 1;
    std::vector<int> rowRevisions;
};
