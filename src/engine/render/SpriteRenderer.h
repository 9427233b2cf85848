#pragma once

#include "engine/render/Renderer.h"

// Shows a sprite about its object's origin.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;
    Rect Bounds() const override;

    AssetRef<Sprite> sprite;
};
