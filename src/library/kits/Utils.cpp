/*
 * Bakes a gradient into a small texture by sampling it once for each row.
 */
#include "library/kits/Utils.h"

namespace MyLib::Utils {

AssetRef<Texture> CreateTexture(const Gradient& gradient) {
    constexpr int Height = 10;
    std::vector<Color32> pixels;
    for (int y = 0; y < Height; ++y) {
        // Dividing by `Height - 1` reaches both ends exactly: row 0 samples 0 and row 9 samples 1.
        pixels.push_back(Color32::From(gradient.Evaluate(static_cast<float>(y) / (Height - 1))));
    }
    const AssetRef<Texture> texture = MakeAsset<Texture>(1, Height);
    texture->SetPixels(std::move(pixels));
    return texture;
}

}  // namespace MyLib::Utils
