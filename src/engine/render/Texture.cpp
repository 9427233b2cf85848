/*
 * Holds pixels and marks each row with the revision that last changed it, so that a reader who
 * remembers a revision can pick out the newer rows.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

Texture::Texture(int width, int height, Color32 fill) : width(width), height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs at least one pixel");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
    // Rows start at revision 1, so a reader that starts from 0 finds them all changed.
    rowRevisions.assign(height, revision);
}

void Texture::SetPixels(std::vector<Color32> newPixels) {
    if (newPixels.size() != pixels.size()) throw std::invalid_argument("the pixels do not fill the texture");
    pixels = std::move(newPixels);
    rowRevisions.assign(height, ++revision);
}

void Texture::SetPixels(int x, int y, int blockWidth, std::span<const Color32> block) {
    if (block.empty()) return;
    const int count = static_cast<int>(block.size());
    // A block must consist of whole rows: 6 pixels at a `blockWidth` of 3 make 2. The checks come
    // before the first write, so a throw changes nothing.
    if (x < 0 || y < 0 || blockWidth <= 0 || count % blockWidth != 0 || x + blockWidth > width ||
        y + count / blockWidth > height) {
        throw std::invalid_argument("the block does not lie inside the texture");
    }
    ++revision;
    for (int row = 0; row < count / blockWidth; ++row) {
        std::copy_n(&block[static_cast<std::size_t>(row) * blockWidth], blockWidth,
                    &pixels[static_cast<std::size_t>(y + row) * width + x]);
        rowRevisions[y + row] = revision;
    }
}
