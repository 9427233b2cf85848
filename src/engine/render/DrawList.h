#pragma once

#include <span>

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
    // `part` of the sprite, as fractions from its lower left, stretched over `rect`. An empty sprite is plain white.
    void AddSprite(const AssetRef<Sprite>& sprite, const Rect& rect, const Affine& toScreen, Color color,
                   const Rect& part = {{0, 0}, {1, 1}});
    // The sprite's "data-slice" borders keep their size, times `borderScale`, and shrink where `rect` is too small.
    void AddSlicedSprite(const AssetRef<Sprite>& sprite, const Rect& rect, const Affine& toScreen, Color color,
                         float borderScale = 1);
    void AddMesh(const Mesh& mesh, std::size_t subMesh, const Affine& toScreen, Color color);
    // A line with round caps and a smooth edge.
    void AddLine(Vec2 start, Vec2 end, float radius, const Affine& toScreen, Color color);
    // `grow` fattens the letters by that much on every side: drawn first, that is their outline.
    void AddGlyphs(std::span<const PlacedGlyph> glyphs, float fontSize, float grow, const Affine& toScreen,
                   Color color);

    // Until the matching `PopClip`, nothing is drawn outside this box of the screen.
    void PushClip(const Rect& screenRect);
    void PopClip();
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
