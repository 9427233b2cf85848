#pragma once

#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

// A character, with the start of its baseline.
struct PlacedGlyph {
    char32_t character;
    Vec2 position;
};

// What one frame shows, back to front. Every `toScreen` maps the caller's own space, y up, to screen pixels.
class DrawList {
public:
    // Empties it, for a window of this size.
    void Reset(Vec2 windowSize);

    // `part` of the sprite, as fractions from its lower left, stretched over `rect`. An empty sprite is plain white.
    void AddSprite(const AssetRef<Sprite>& sprite, const Rect& rect, const Affine& toScreen, Color color,
                   const Rect& part = {{0, 0}, {1, 1}});
    // The sprite's "data-slice" borders keep their size, times `borderScale`, and shrink where `rect` is too small.
    void AddSlicedSprite(const AssetRef<Sprite>& sprite, const Rect& rect, const Affine& toScreen, Color color,
                         float borderScale = 1);
    void AddMesh(const Mesh& mesh, std::size_t subMesh, const Affine& toScreen, Color color);
    // Fills the shape, in its art units, with a picture that repeats; `tileToScreen` places one tile, from 0 to 1.
    void AddPattern(const AssetRef<Sprite>& shape, const Affine& toScreen, const Sprite& pattern,
                    const Affine& tileToScreen, Color color);
    // A line with round caps and a smooth edge.
    void AddLine(Vec2 start, Vec2 end, float radius, const Affine& toScreen, Color color);
    // `grow` fattens the letters by that much on every side: drawn first, that is their outline.
    void AddGlyphs(std::span<const PlacedGlyph> glyphs, float fontSize, float grow, const Affine& toScreen,
                   Color color);

    // Until the matching `PopClip`, nothing is drawn outside this box of the screen.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // Until the next mask or `ClearMask`, only what the sprite covers is drawn. `toScreen` is from its art units.
    void SetMask(const AssetRef<Sprite>& sprite, const Affine& toScreen, float alphaCutoff);
    void ClearMask() { mask = {}; }

    const std::vector<DrawItem>& Items() const { return items; }
    std::span<const Vertex> Triangles(const DrawItem& item) const;
    bool operator==(const DrawList&) const = default;

    // What shows where nothing is drawn.
    Color background;

private:
    static DrawItem ItemOf(const Sprite& sprite);
    void AddQuad(DrawItem item, Color color);
    void AppendTriangles(const Mesh& mesh, std::size_t subMesh, const Affine& toScreen, Color color);
    void AppendTriangles(const Mesh& mesh, const Affine& toScreen, Color color);
    // Makes an item of the vertices from `firstVertex` on.
    void AddTriangles(DrawItem item, std::size_t firstVertex);
    // False when none of it would show.
    bool Add(DrawItem item, const Rect& box);

    std::vector<DrawItem> items;
    std::vector<Vertex> vertices;
    std::vector<Rect> clips{Rect()};
    MaskUse mask;
    // The box around the mask's shape.
    Rect maskBox;
    int maskCount = 0;
};

// Where and how a renderer is being drawn.
struct DrawContext {
    DrawList& list;
    // From the renderer's own space.
    Affine toScreen;
    // Of the canvas groups above it.
    float alpha = 1;
    // The length of an art unit in that space: 1 in the UI, a hundredth in the scene.
    float artUnit = 1;
};
