#pragma once

#include <vector>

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

    // Soon the mark is in the texture, and its segment back in the pool.
    void Add(Mark mark) { waiting.push_back(std::move(mark)); }
    // Also forgets the marks that wait.
    void Erase();

    // The box that can be painted, in the object's own space.
    Rect bounds;

private:
    void OnFrame() override;
    void CreateSheet();
    void Bake();
    bool Stamp(const Mark& mark, std::vector<Color32>& pixels) const;

    std::vector<Mark> waiting;
    Ref<SpriteRenderer> sheet;
    double nextBakeTime = 0;
};
