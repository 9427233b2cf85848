/*
 * Packs rasters into one square texture. `Repack` sorts them, switches textures through `Renew`,
 * and copies over the pixels they had in the old one.
 */
#include "engine/render/gl/Atlas.h"

#include "engine/core/Viewport.h"

namespace {

constexpr int SmallestSide = 1024, LargestSide = 4096, SideStep = 128;
// In windows. It is larger only while one frame needs more.
constexpr double UsualArea = 3;
// A fresh atlas is at least this many times as large as what it holds.
constexpr double Roominess = 1.6;
constexpr int WhiteSide = 2;

// For a window of 1920 by 1080, three windows have a root of about 2494, rounded up to 2560. The
// upper limit can leave too little room, in which case `Place` answers false.
int SideFor(double heldArea) {
    const Vec2 window = Viewport::WindowSize();
    const double area = std::max(heldArea * Roominess, UsualArea * window.x * window.y);
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(area) / SideStep)) * SideStep, SmallestSide, LargestSide);
}

}  // namespace

Atlas::Atlas() {
    white.blockSize = Pixel2(WhiteSide);
    // Every point maps to (1, 1), the middle of the block, so sampling does not reach its
    // neighbours.
    white.toBlock = {{0, 0}, {0, 0}, Vec2(WhiteSide / 2.0f)};
    white.isOpaque = true;
}

int Atlas::Capacity() { return static_cast<int>(SideFor(0) * SideFor(0) / Roominess); }

bool Atlas::Place(Raster& raster) {
    const std::optional<Pixel2> corner = packer.Place(raster.blockSize);
    if (!corner) return false;
    raster.texture = texture;
    raster.corner = *corner;
    return true;
}

void Atlas::Repack(std::vector<Raster*> rasters) {
    // Tallest first, so that blocks of like height share a shelf.
    std::ranges::stable_sort(rasters, std::greater(), [](const Raster* raster) { return raster->blockSize.y; });
    const std::shared_ptr<GlTexture> old = texture;
    double area = 0;
    for (const Raster* raster : rasters) area += raster->Area();
    Renew(SideFor(area));
    std::vector<GlTexture::Move> moves;
    for (Raster* raster : rasters) {
        // Noted before `Place`, which overwrites the texture and corner.
        const bool hadPixels = old && raster->texture == old;
        const Pixel2 from = raster->corner;
        if (Place(*raster) && hadPixels) moves.push_back({from, raster->corner, raster->blockSize});
    }
    if (old) texture->CopyFrom(*old, moves);
}

// The texture in use becomes the spare, and the old spare takes its place if it has the right size
// and nothing else holds it; otherwise a new one is made. `white` is placed and written afresh,
// since `Repack` does not carry it over.
void Atlas::Renew(int side) {
    const bool isSpareFit = spare.use_count() == 1 && spare->Size() == Pixel2(side);
    if (!isSpareFit) spare.reset();
    std::swap(texture, spare);
    if (!texture) texture = std::make_shared<GlTexture>(Pixel2(side));
    packer = ShelfPacker(side);
    Place(white);
    texture->Write(white.corner, {white.blockSize, std::vector(white.Area(), Color32::From(Color::White()))});
}
