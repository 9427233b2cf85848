/*
 * Bakes finished brush segments into the alpha of one texture, so that the segments can go back to
 * their pool. A mark enters through Add, which makes the sheet on first use, tints it and lets
 * Stamp raise the alpha under the stroke; IsPainted reads that alpha back. Stamp and IsPainted
 * both find their pixels with ToPixel, which needs the sheet to exist.
 */
#include "drawing/paint/BrushLayer.h"

#include "drawing/paint/PointColor.h"
#include "engine/geometry/Polygons.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float PixelsPerUnit = 40;
// White like the paint, so that a smoothed edge does not darken.
constexpr Color32 Unpainted{255, 255, 255, 0};
constexpr std::uint8_t Opaque = 255, HalfOpaque = 128;

}  // namespace

void BrushLayer::Describe(Fields& fields) { fields.Required("bounds", bounds); }

void BrushLayer::Add(const Mark& mark) {
    // The mark arrives after a delay. By then an undo may have given the segment back, or it may
    // lie under another mask, and it must leave no paint here.
    if (!mark.segment || mark.segment->GetObject().Parent() != &GetObject()) return;
    if (!sheet) CreateSheet();
    // Tints the whole sheet, older paint included, as the texture itself stays white.
    sheet->color = mark.color;
    sheet->sortingOrder = mark.sortingOrder;
    Stamp(mark);
    mark.segment->DespawnSelf();
}

void BrushLayer::Erase() {
    if (sheet) sheet->GetObject().DestroyNow();
}

bool BrushLayer::IsPainted(Vec2 point) const {
    if (!sheet) return false;
    const Texture& texture = *sheet->sprite->GetTexture();
    const glm::ivec2 pixel(glm::round(ToPixel(point)));
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= texture.Width() || pixel.y >= texture.Height()) return false;
    return texture.Pixels()[pixel.y * texture.Width() + pixel.x].a >= HalfOpaque;
}

void BrushLayer::CreateSheet() {
    const float pixelsPerOwnUnit = PixelsPerUnit * GetObject().WorldAffine().MaxScale();
    // At a world scale of 2, bounds 3 wide give 3 * 80 + 2 = 242 pixels. The 2 makes up for the
    // fraction that the cast drops and leaves a margin.
    const glm::ivec2 size = glm::ivec2(bounds.Size() * pixelsPerOwnUnit) + 2;
    Object& object = Object::Create("Paint", &GetObject());
    object.SetLocalPosition(Vec3(bounds.Center(), 0));
    object.SetLocalScale(Sprite::ArtUnitsPerWorldUnit / pixelsPerOwnUnit);
    sheet = object.Add<SpriteRenderer>();
    sheet->sprite = Sprite::FromTexture(MakeAsset<Texture>(size.x, size.y, Unpainted));
}

// Only the pixels that change are written back: paint laid over paint, as most is, then costs little to show.
void BrushLayer::Stamp(const Mark& mark) {
    Texture& texture = *sheet->sprite->GetTexture();
    const int width = texture.Width();
    const Vec2 start = ToPixel(mark.start), end = ToPixel(mark.end);
    // With a radius of 0.25 the reach is 10.5: a pixel 9.5 from the segment is opaque, one 10 away
    // gets alpha 127, and one 10.5 away none.
    const float reach = mark.radius * PixelsPerUnit + 0.5f;
    const Rect box = Rect::At(start).With(end).Grown(reach + 1).ClippedTo({Vec2(0), Vec2(width, texture.Height())});
    const glm::ivec2 low(box.min), high(box.max);

    std::vector<std::pair<int, std::uint8_t>> changes;
    // Starts inside out, so that the first changed pixel sets both corners.
    glm::ivec2 changedLow(high), changedHigh(low);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const int index = y * width + x;
            const std::uint8_t before = texture.Pixels()[index].a;
            if (before == Opaque) continue;
            const Vec2 point(x, y);
            const float depth = reach - glm::distance(point, Polygons::ClosestOnSegment(start, end, point));
            const auto alpha = static_cast<std::uint8_t>(Clamp01(depth) * Opaque);
            // Alpha only rises, so overlapping segments do not add up and their order does not
            // matter.
            if (alpha <= before) continue;
            changes.emplace_back(index, alpha);
            changedLow = glm::min(changedLow, {x, y});
            changedHigh = glm::max(changedHigh, {x + 1, y + 1});
        }
    }
    if (changes.empty()) return;

    const int blockWidth = changedHigh.x - changedLow.x;
    std::vector<Color32> block;
    for (int y = changedLow.y; y < changedHigh.y; ++y) {
        const auto row = texture.Pixels().begin() + static_cast<std::ptrdiff_t>(y) * width;
        block.insert(block.end(), row + changedLow.x, row + changedHigh.x);
    }
    for (const auto& [index, alpha] : changes) {
        // In a texture 100 wide, index 523 is row 5, column 23; in a block 10 wide from (20, 4)
        // that is entry 13.
        block[(index / width - changedLow.y) * blockWidth + index % width - changedLow.x].a = alpha;
    }
    texture.SetPixels(changedLow.x, changedLow.y, blockWidth, block);
}

Vec2 BrushLayer::ToPixel(Vec2 point) const {
    const Texture& texture = *sheet->sprite->GetTexture();
    const Vec2 size(texture.Width(), texture.Height());
    return Vec2(sheet->GetObject().ToLocal(Vec3(point, 0))) * Sprite::ArtUnitsPerWorldUnit + size / 2.0f - 0.5f;
}
