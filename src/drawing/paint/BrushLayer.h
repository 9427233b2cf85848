#pragma once

#include "engine/core/Component.h"

class PointColor;
class SpriteRenderer;

// Keeps the settled paint of one area as a texture, so that a frame costs the same however long a child has rubbed.
// It sits on the area's mask, and holds one colour at a time.
class BrushLayer : public Component {
public:
    // A brush segment that will not change any more, in the world.
    struct Mark {
        Ref<PointColor> segment;
        Vec2 start{0}, end{0};
        float radius = 0;
        Color color;
        int sortingOrder = 0;
    };

    void Describe(Fields& fields) override;

    // Paints the mark into the texture and gives its segment back, unless that has been taken away meanwhile.
    void Add(const Mark& mark);
    void Erase();
    // Whether the settled paint holds more than half of the pixel at the point, in the world.
    bool IsPainted(Vec2 point) const;

    // The box that can be painted, in the object's own space.
    Rect bounds;

private:
    void CreateSheet();
    void Stamp(const Mark& mark);
    // The centre of a pixel is a whole number.
    Vec2 ToPixel(Vec2 point) const;

    Ref<SpriteRenderer> sheet;
};
