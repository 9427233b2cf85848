#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

// Anything that is drawn. In the scene, renderers are drawn by `sortingOrder` and then in tree order;
// under a canvas, in tree order alone.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Draw(const DrawContext& context) = 0;
    // What it covers in the world.
    virtual Rect Bounds() const { return Rect::At(Vec2(GetObject().Position())); }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The first of `materials`, which from now on is this renderer's own copy; a plain one is made if it has none.
    Material& OwnMaterial();
    // Properties that hold over the materials' for this renderer alone, and leave those untouched.
    Material& PropertyBlock();

    Color color;
    int sortingOrder = 0;
    std::vector<AssetRef<Material>> materials;

protected:
    // The "_Color" of the property block, or else of the material.
    Color MaterialColor(std::size_t index = 0) const;
    // `color` with the material's, faded as the context asks.
    Color Tint(const DrawContext& context, std::size_t index = 0) const;
    // None while its object is scaled to nothing.
    std::optional<Affine> WorldToScreen(const DrawContext& context) const;

private:
    AssetRef<Material> ownMaterial, propertyBlock;
};
