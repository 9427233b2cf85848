#include "engine/render/gl/Atlas.h"

namespace {

constexpr int SmallestSide = 1024, LargestSide = 4096, SideStep = 128;
// A fresh atlas is this many times as large as what it holds.
constexpr double Roominess = 1.8;
constexpr int WhiteSide = 2;

int SideFor(const std::vector<Raster*>& rasters) {
    double area = 0;
    for (const Raster* raster : rasters) area += raster->Area();
    const int steps = static_cast<int>(std::ceil(std::sqrt(area * Roominess) / SideStep));
    return std::clamp(steps * SideStep, SmallestSide, LargestSide);
}

}  // namespace

Atlas::Atlas() {
    white.blockSize = Pixel2(WhiteSide);
    white.toBlock = {{0, 0}, {0, 0}, Vec2(WhiteSide / 2)};
    white.isOpaque = true;
    Renew(SmallestSide);
}

bool Atlas::Place(Raster& raster) {
    const std::optional<Pixel2> corner = packer.Place(raster.blockSize);
    if (!corner) return false;
    raster.texture = texture;
    raster.corner = *corner;
    return true;
}

void Atlas::Repack(std::vector<Raster*> rasters) {
    std::ranges::stable_sort(rasters, std::greater(), [](const Raster* raster) { return raster->blockSize.y; });
    const std::shared_ptr<GlTexture> old = texture;
    Renew(SideFor(rasters));
    std::vector<GlTexture::Move> moves;
    for (Raster* raster : rasters) {
        const bool hadPixels = raster->texture == old;
        const Pixel2 from = raster->corner;
        if (Place(*raster) && hadPixels) moves.push_back({from, raster->corner, raster->blockSize});
    }
    texture->CopyFrom(*old, moves);
}

void Atlas::Renew(int side) {
    texture = std::make_shared<GlTexture>(Pixel2(side));
    packer = ShelfPacker(side);
    Place(white);
    texture->Write(white.corner, {white.blockSize, std::vector(white.Area(), Color32::From(Color::White()))});
}
