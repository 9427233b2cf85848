/*
 * Marks colour in a pixel buffer and pushes that buffer to the sprite's texture as a separate
 * step. InitializeEverything has to come first, since it finds the texture and its size. While the
 * pointer is held, the brush's world position becomes a pixel, rows of a disc are marked round it,
 * and the push follows at once or after a wait. The hasUnpushedMarks flag tells whether the buffer
 * is ahead of the texture.
 */
#include "drawing/prototypes/BasePaint.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"

void BasePaint::Describe(Fields& fields) {
    fields.Optional("penColor", penColor);
    fields.Optional("realTimeTexUpdate", realTimeTexUpdate);
    fields.Optional("textureUpdateSpeed", textureUpdateSpeed);
    fields.Optional("Drawing_Layers", Drawing_Layers);
    fields.Optional("penThickness", penThickness);
    fields.Optional("path", path);
    fields.Optional("resetColour", resetColour);
    fields.Optional("Reset", Reset);
}

void BasePaint::InitializeEverything() {
    drawableSprite = GetObject().Require<SpriteRenderer>().sprite;
    drawableTexture = drawableSprite->GetTexture();
    width = static_cast<int>(drawableSprite->SheetSize().x);
    height = static_cast<int>(drawableSprite->SheetSize().y);
    cleanColoursArray.assign(static_cast<std::size_t>(width) * height, Color32::From(resetColour));
    if (Reset) ResetCanvas();
}

void BasePaint::ResetCanvas() {
    if (!drawableTexture) return Log::Error("null texture, but ok");
    drawableTexture->SetPixels(cleanColoursArray);
    cur_colors = cleanColoursArray;
    hasUnpushedMarks = false;
}

void BasePaint::OnMouseButtonHold() {
    const Vec2 point(path->Position());
    if (Physics::OverlapPoint(point, Drawing_Layers)) {
        DrawCircle(point);
        textureNeedsUpdate = true;
    }
    // With realTimeTexUpdate off and textureUpdateSpeed at 0.1, a push at 2.00 s leaves marks made
    // at 2.05 s in the buffer until a held call later than 2.10 s.
    if (textureNeedsUpdate && (realTimeTexUpdate || Time::Now() > nextTextureUpdate)) {
        nextTextureUpdate = Time::Now() + textureUpdateSpeed;
        UpdateTexture();
    }
}

void BasePaint::UpdateTexture() {
    textureNeedsUpdate = hasUnpushedMarks = false;
    if (!cur_colors.empty()) drawableTexture->SetPixels(cur_colors);
}

void BasePaint::DrawCircle(Vec2 worldPoint) {
    const glm::ivec2 pixel(WorldToPixelCoordinates(GetObject(), worldPoint));
    // Reading the texture while marks still wait would wipe them from the buffer.
    if (!hasUnpushedMarks) cur_colors = drawableTexture->Pixels();
    DrawFilledCircle(pixel.x, pixel.y, penThickness);
}

// The texture's middle stands for the object's origin: on a 100 by 60 texture, a point there gives
// pixel (50, 30).
Vec2 BasePaint::WorldToPixelCoordinates(const Object& transform, Vec2 worldPosition) const {
    const float worldWidth = drawableSprite->Bounds().Width() / Sprite::ArtUnitsPerWorldUnit;
    const float pixelsPerUnit = width / worldWidth * transform.LocalScale().x;
    const Vec2 pixel = Vec2(width, height) / 2.0f + Vec2(transform.ToLocal({worldPosition, 0})) * pixelsPerUnit;
    return {RoundToInt(pixel.x), RoundToInt(pixel.y)};
}

// The midpoint walk over one eighth of the circle, mirrored.
void BasePaint::DrawFilledCircle(int x, int y, int radius) {
    // For radius 2, the first pass marks the middle row with reach 2, and the second marks the
    // rows 1 away with reach 2 and those 2 away with reach 1. Then across drops to 1 and the loop
    // ends.
    int across = radius, acrossChange = 1 - 2 * radius, error = 0;
    for (int up = 0; across >= up; ++up) {
        for (const int side : {1, -1}) {
            MarkRow(y + side * up, x, across, penColor);
            MarkRow(y + side * across, x, up, penColor);
        }
        error += 2 * up;
        if (2 * error + acrossChange > 0) {
            --across;
            error += acrossChange;
            acrossChange += 2;
        }
    }
}

void BasePaint::MarkPixelsToColour(Vec2 centerPixel, int thickness, Color colorPen) {
    const glm::ivec2 center(centerPixel);
    for (int y = center.y - thickness; y <= center.y + thickness; ++y) {
        MarkRow(y, center.x, thickness, Color32::From(colorPen));
    }
}

void BasePaint::MarkRow(int y, int middle, int reach, Color32 color) {
    // x is cut to the row here because the index test in MarkPixelToChange spans the whole buffer:
    // at width 10, x 12 in row 0 would land on x 2 of row 1.
    for (int x = std::max(middle - reach, 0); x <= middle + reach && x < width; ++x) MarkPixelToChange(x, y, color);
}

void BasePaint::MarkPixelToChange(int x, int y, Color32 color) {
    const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(y) * width + x;
    if (index < 0 || index >= std::ssize(cur_colors)) return;
    cur_colors[index] = color;
    hasUnpushedMarks = true;
}
