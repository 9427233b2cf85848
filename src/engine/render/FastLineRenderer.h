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
    void Apply();
    void Reset();
    // As last applied.
    std::span<const LineSegment> Segments() const { return {segments.data(), appliedCount}; }

    void Draw(const DrawContext& context) override;

private:
    bool ContinuesLastRun(const LineSegment& segment) const;

    std::vector<LineSegment> segments;
    std::size_t appliedCount = 0;
    // What is drawn: segments that go on almost straight are joined, as a heap of caps makes a rough edge.
    std::vector<LineSegment> runs;
    // The way that the last run set out; zero if it is a dot.
    Vec2 runHeading{0};
};
