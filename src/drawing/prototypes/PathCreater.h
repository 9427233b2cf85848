#pragma once

#include "engine/render/FastLineRenderer.h"

// Joins each press to the one before with a straight line, and the first to the origin.
class PathCreater : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { prop = {}; }
    void OnFrame() override;

    Ref<FastLineRenderer> lineRenderer;
    float radius = 0.1f;
    Vec3 lastpoint{0};
    LineSegment prop;
};
