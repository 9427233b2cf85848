#pragma once

#include "framework/pool/PoolElement.h"

class LineRenderer;

// One segment of the brush's trail.
class PointColor : public PoolElement {
public:
    // How a segment lies under its mask. It swells for a second after it is laid.
    struct Brush {
        Color color;
        int sortingOrder = 0;
        float startScale = 1, endScale = 1;
    };

    void Describe(Fields& fields) override;

    // Spawns one under the mask. If that has a `BrushLayer`, the segment is baked into it once it has swollen.
    static void Lay(Object& mask, const Brush& brush, Vec3 start, Vec3 end);

    void SetColor(Color color);
    void SetSortingLayer(int sortingOrder);
    void SetPoints(Vec3 start, Vec3 end);

private:
    float z = -1;
    Ref<LineRenderer> line;
};
