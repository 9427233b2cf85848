/*
 * Turns sprites, meshes, patterns, lines and glyphs into draw items, in the order of the calls.
 * Quads go through `AddQuad`; triangles are first appended to the shared vertex array and then
 * claimed by `AddTriangles`. Both paths end in `Add`, which stamps the current clip and mask on
 * the item and drops it if nothing would show. Clips and masks are therefore state that must be
 * set before the items that they affect.
 */
#include "engine/render/DrawList.h"

#include "engine/render/raster/Shapes.h"
#include "engine/render/raster/Typeface.h"

namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
// A smooth edge reaches this many pixels past its shape.
constexpr float EdgePixels = 1;
constexpr int MaskIds = 255;
constexpr float PatternCutoff = 0.5f;

// Alpha below half a step of 255 would round to nothing. The comparison is negated so that a NaN
// alpha counts as invisible too.
bool IsInvisible(const Color& color) { return !(color.a >= 0.5f / 255); }
Vec2 AxisScales(const Affine& map) { return {glm::length(map.x), glm::length(map.y)}; }

// Reads from right to left: move `from` to the origin, scale, then move to `to`. From 2..4 to
// 0..10 the scale is 5, so 3 becomes 1 and then 5.
Affine Fitting(const Rect& from, const Rect& to) {
    return Affine::Moving(to.min) * Affine::Scaling(to.Size() / from.Size()) * Affine::Moving(-from.min);
}

}  // namespace

void DrawList::Reset(Vec2 windowSize) {
    items.clear();
    vertices.clear();
    // The window is the bottom clip, which every pushed clip is cut to.
    clips.assign(1, {{0, 0}, windowSize});
    mask = {};
    maskBox = {};
    maskCount = 0;
    background = Color::White();
}

void DrawList::AddSprite(const AssetRef<Sprite>& sprite, const Rect& rect, const Affine& toScreen, Color color,
                         const Rect& part) {
    if (IsInvisible(color) || rect.IsEmpty() || part.IsEmpty()) return;
    // A sprite with a mesh is drawn whole, fitted from its bounds to `rect`; `part` plays no role
    // on this path.
    if (sprite && sprite->mesh) {
        const std::size_t firstVertex = vertices.size();
        AppendTriangles(*sprite->mesh, toScreen * Fitting(sprite->Bounds(), rect), color);
        return AddTriangles({}, firstVertex);
    }
    DrawItem item = sprite ? ItemOf(*sprite) : DrawItem();
    // If `rect` is 100 wide, shows half of the picture and is drawn at twice its size, the whole
    // picture would cover 100 / 0.5 * 2 = 400 pixels.
    item.pictureSize = rect.Size() / part.Size() * AxisScales(toScreen);
    item.quad = {.rect = rect, .part = part, .toScreen = toScreen};
    AddQuad(std::move(item), color);
}

void DrawList::AddSlicedSprite(const AssetRef<Sprite>& sprite, const Rect& rect, const Affine& toScreen, Color color,
                               float borderScale) {
    if (!sprite || !sprite->picture) return AddSprite(sprite, rect, toScreen, color);
    if (IsInvisible(color) || rect.IsEmpty()) return;
    const Vec2 sheet = sprite->sheetSize, low = sprite->lowBorders, high = sprite->highBorders;
    Vec2 scale = rect.Size() / sheet;
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        // Borders of 10 and 10 in a rect 100 wide get min(1, 5) = 1 and keep their size. In a rect
        // 10 wide they get 0.5, so each shrinks to 5. An axis without borders just stretches.
        if (borders > 0) scale[axis] = std::min(borderScale, rect.Size()[axis] / borders);
    }
    DrawItem item = ItemOf(*sprite);
    // Uses the scale of the borders, not that of the stretched middle, so that the picture is as
    // fine as the borders need.
    item.pictureSize = sheet * scale * AxisScales(toScreen);
    const Vec2 innerMin = rect.min + low * scale;
    // Where the borders fill the whole rect, rounding could put the upper corner below the lower
    // one; the maximum leaves an empty middle instead.
    const Rect inner{innerMin, glm::max(innerMin, rect.max - high * scale)};
    item.quad = {rect, Whole, inner, {low / sheet, 1.0f - high / sheet}, toScreen};
    AddQuad(std::move(item), color);
}

void DrawList::AddMesh(const Mesh& mesh, std::size_t subMesh, const Affine& toScreen, Color color) {
    if (IsInvisible(color)) return;
    const std::size_t firstVertex = vertices.size();
    AppendTriangles(mesh, subMesh, toScreen, color);
    AddTriangles({}, firstVertex);
}

void DrawList::AddPattern(const AssetRef<Sprite>& shape, const Affine& toScreen, const Sprite& pattern,
                          const Affine& tileToScreen, Color color) {
    // The corners need their place within a tile, so a tile map that cannot be inverted draws
    // nothing.
    const std::optional<Affine> screenToTile = tileToScreen.Inverse();
    if (IsInvisible(color) || !screenToTile) return;
    // `SetMask` below replaces both of these; they are put back at the end so that later items
    // keep the caller's mask.
    const MaskUse outerMask = mask;
    const Rect outerMaskBox = maskBox;
    // A shape without a mesh becomes a mask, and the pattern fills a rectangle over its bounds. A
    // shape with a mesh supplies the triangles itself.
    if (!shape->mesh) SetMask(shape, toScreen, PatternCutoff);

    const std::size_t firstVertex = vertices.size();
    if (shape->mesh) {
        AppendTriangles(*shape->mesh, toScreen, color);
    } else {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.push_back({toScreen * shape->Bounds().PointAt(corner), {}, Premultiplied(color)});
        }
    }
    // With tiles 50 pixels wide that start at 0, a corner at x = 125 gets 2.5, the middle of the
    // third tile.
    for (Vertex& vertex : std::span(vertices).subspan(firstVertex)) vertex.uv = *screenToTile * vertex.position;
    DrawItem item = ItemOf(pattern);
    // A tile runs from 0 to 1, so the lengths of the map's axes are its size in pixels.
    item.pictureSize = AxisScales(tileToScreen);
    item.repeats = true;
    AddTriangles(std::move(item), firstVertex);
    mask = outerMask;
    maskBox = outerMaskBox;
}

// A disc, cut through its middle and pulled apart.
void DrawList::AddLine(Vec2 start, Vec2 end, float radius, const Affine& toScreen, Color color) {
    if (IsInvisible(color) || radius <= 0) return;
    const float length = glm::distance(start, end);
    // A line of no length has no direction; any unit vector will do, as what remains is a disc.
    const Vec2 along = length > 0 ? (end - start) / length : Vec2(1, 0);
    DrawItem item{.picture = DiscPicture(), .pictureSize = Vec2(2 * radius * toScreen.MaxScale())};
    // The inner part is the disc's middle column, with no width, so it stretches along the line
    // while the halves stay round. With length 10 and radius 2 the quad runs from -2 to 12 and its
    // middle from 0 to 10. The map turns the x axis along the line and puts its origin at `start`.
    item.quad = {.rect = {{-radius, -radius}, {length + radius, radius}},
                 .part = Whole,
                 .inner = {{0, -radius}, {length, radius}},
                 .innerPart = {{0.5f, 0}, {0.5f, 1}},
                 .toScreen = toScreen * Affine{along, {-along.y, along.x}, start}};
    AddQuad(std::move(item), color);
}

void DrawList::AddGlyphs(std::span<const PlacedGlyph> glyphs, float fontSize, float grow, const Affine& toScreen,
                         Color color) {
    if (IsInvisible(color) || fontSize <= 0) return;
    for (const PlacedGlyph& glyph : glyphs) {
        // Glyph pictures are measured in font sizes, so `grow` is divided to match, and the bounds
        // are scaled up again below.
        DrawItem item{.picture = Typeface::Current().GlyphPicture(glyph.character, grow / fontSize)};
        if (!item.picture) continue;
        const Rect rect = Affine{{fontSize, 0}, {0, fontSize}, glyph.position} * item.picture->Bounds();
        item.pictureSize = rect.Size() * AxisScales(toScreen);
        item.quad = {.rect = rect, .part = Whole, .toScreen = toScreen};
        AddQuad(std::move(item), color);
    }
}

void DrawList::PushClip(const Rect& screenRect) {
    // Whole pixels give the clip a sharp edge, and cutting it to the clip below means that a
    // nested clip can shrink the area but not widen it.
    clips.push_back(Rect{glm::round(screenRect.min), glm::round(screenRect.max)}.ClippedTo(clips.back()));
}

void DrawList::PopClip() {
    // The bottom clip stays even after one pop too many, as `Add` reads `clips.back()`.
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::SetMask(const AssetRef<Sprite>& sprite, const Affine& toScreen, float alphaCutoff) {
    // Ids run from 1 to 255 and then start again at 1, since 0 means no mask.
    const int id = maskCount++ % MaskIds + 1;
    const std::size_t itemCount = items.size();
    // The order matters: while `isShape` is set, the sprite added next is marked as the shape;
    // afterwards the same id marks the items that it masks. If the sprite added no item, the
    // mask's box is a default `Rect`, and masked items are clipped to that.
    mask = {id, true, alphaCutoff};
    if (sprite) AddSprite(sprite, sprite->Bounds(), toScreen, Color::White());
    mask = {id};
    maskBox = items.size() > itemCount ? items.back().box : Rect();
}

std::span<const Vertex> DrawList::Triangles(const DrawItem& item) const {
    return std::span(vertices).subspan(item.firstVertex, item.vertexCount);
}

DrawItem DrawList::ItemOf(const Sprite& sprite) {
    // The revision is part of the item's equality, so two lists differ when a texture's content
    // has changed under the same reference.
    return {sprite.picture, sprite.texture, sprite.texture ? sprite.texture->Revision() : 0};
}

void DrawList::AddQuad(DrawItem item, Color color) {
    const Rect box = item.quad.toScreen * item.quad.rect;
    if (box.IsEmpty()) return;
    item.quad.color = Premultiplied(color);
    Add(std::move(item), box);
}

void DrawList::AppendTriangles(const Mesh& mesh, std::size_t subMesh, const Affine& toScreen, Color color) {
    std::vector<Vertex> corners;
    corners.reserve(mesh.vertices.size());
    const Color32 plain = Premultiplied(color);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Corners beyond the end of the mesh's colours take the plain tint, and those beyond its
        // fades do not fade.
        const Color32 own = i < mesh.colors.size() ? Premultiplied(mesh.colors[i] * color) : plain;
        corners.push_back(
            {toScreen * Vec2(mesh.vertices[i]), {}, own, i < mesh.fades.size() ? mesh.fades[i] : Vec2(1)});
    }
    // Corners are transformed once and then copied for each index that names them. A sub-mesh or
    // an index out of range throws.
    for (const std::uint32_t index : mesh.subMeshes.at(subMesh)) vertices.push_back(corners.at(index));
}

void DrawList::AppendTriangles(const Mesh& mesh, const Affine& toScreen, Color color) {
    for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) AppendTriangles(mesh, i, toScreen, color);
}

void DrawList::AddTriangles(DrawItem item, std::size_t firstVertex) {
    item.firstVertex = firstVertex;
    // Rounds down to whole triangles: 7 corners count as 6. An item with no vertices would pass
    // for a quad, hence the return below.
    item.vertexCount = (vertices.size() - firstVertex) / 3 * 3;
    if (item.vertexCount == 0) return;
    Rect box = Rect::At(vertices[firstVertex].position);
    for (const Vertex& vertex : Triangles(item)) {
        box = box.With(vertex.position);
        item.fades = item.fades || vertex.fade != Vec2(1);
    }
    // A rejected item gives its vertices back, so the array does not keep corners that no item
    // uses.
    if (!Add(std::move(item), box)) vertices.resize(firstVertex);
}

bool DrawList::Add(DrawItem item, const Rect& box) {
    // The mask's own shape is not cut to `maskBox`, which still belongs to the mask before it.
    const bool isMasked = mask.id != 0 && !mask.isShape;
    // Nothing shows beyond the mask's box, and software GL pays for every pixel that it is asked to test.
    item.clip = isMasked ? clips.back().ClippedTo({glm::floor(maskBox.min), glm::ceil(maskBox.max)}) : clips.back();
    item.box = box.Grown(EdgePixels).ClippedTo(item.clip);
    item.mask = mask;
    // The sum is finite only if both sides are, so this also drops boxes spoilt by NaN or
    // infinity.
    if (!std::isfinite(box.Width() + box.Height()) || item.box.IsEmpty()) return false;
    items.push_back(std::move(item));
    return true;
}
