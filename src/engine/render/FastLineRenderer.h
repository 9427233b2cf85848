#pragma once

#include "engine/render/Renderer.h"

// A piece of line with round caps, in the world.
struct LineSegment {
    Vec3 start{0}, end{0};
    float radius = 0.1f;
};

// A line that grows segment by segment.
class FastLineRenderer : public Renderer {
public:
    void Append(const LineSegment& segment) { segments.push_back(segment); }
    // Shows what has been appended.
    void Apply() { appliedCount = segments.size(); }
    void Reset();
    // As last applied.
    std::span<const LineSegment> Segments() const { return {segments.data(), appliedCount}; }

    void Draw(const DrawContext& context) override;

private:
    std::vector<LineSegment> segments;
    std::size_t appliedCount = 0;
};
