#pragma once

#include "engine/render/Renderer.h"

// Holds the mesh that the `MeshRenderer` of its object draws.
class MeshFilter : public Component {
public:
    void Describe(Fields& fields) override;

    AssetRef<Mesh> mesh;
};

// Draws each sub-mesh in the colour of the material of the same index.
class MeshRenderer : public Renderer {
public:
    void Draw(const DrawContext& context) override;
    Rect Bounds() const override;
};
