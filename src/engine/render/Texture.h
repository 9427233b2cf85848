#pragma once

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

private:
    int width, height;
    std::vector<Color32> pixels;
};
