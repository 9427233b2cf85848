#pragma once

#include "engine/render/Renderer.h"

// A line with round caps through points in the world. Its width follows its object's scale.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    std::vector<Vec3> positions;
    float width = 1;
};
