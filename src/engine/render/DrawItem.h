#pragma once

#include <memory>

#include "engine/render/Texture.h"

class Picture;

// A corner of a triangle on the screen. Its colour is premultiplied.
struct Vertex {
    Vec2 position{0}, uv{0};
    Color32 color;
    // Where the lesser of these falls below 1, the colour fades with it: see `Mesh::fades`.
    Vec2 fade{1};

    bool operator==(const Vertex&) const = default;
};

// A rectangle that shows `part` of a picture. The borders around `inner` show what lies around `innerPart`.
struct Quad {
    Rect rect, part;
    Rect inner = rect, innerPart = part;
    Affine toScreen;
    // Premultiplied.
    Color32 color;

    bool IsSliced() const { return inner != rect || innerPart != part; }
    bool IsUpright() const { return toScreen.x.y == 0 && toScreen.y.x == 0; }
    bool operator==(const Quad&) const = default;
};

// What an item has to do with a mask.
struct MaskUse {
    // From 1 to 255; 0 is no mask.
    int id = 0;
    // The item is not seen, but is the mask's shape wherever its alpha reaches `alphaCutoff`.
    bool isShape = false;
    float alphaCutoff = 0;

    bool operator==(const MaskUse&) const = default;
};

// One entry of a draw list: a quad, or a run of triangles.
struct DrawItem {
    // With neither of these it is plain.
    std::shared_ptr<const Picture> picture;
    AssetRef<Texture> texture;
    int textureRevision = 0;
    // The pixels that the whole picture would cover, drawn as finely as here.
    Vec2 pictureSize{0};
    bool repeats = false;

    Quad quad;
    std::size_t firstVertex = 0, vertexCount = 0;

    // On the screen: where it may draw, and the box around what it does draw there.
    Rect clip, box;
    MaskUse mask;
    // Whether a corner has a fading edge: that costs the shader more for every pixel.
    bool fades = false;

    bool IsQuad() const { return vertexCount == 0; }
    bool operator==(const DrawItem&) const = default;
};

inline Color32 Premultiplied(const Color& color) {
    return Color32::From((color * Clamp01(color.a)).WithAlpha(color.a));
}
