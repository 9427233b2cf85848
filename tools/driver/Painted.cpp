/*
 * Measures the painted part of an area by testing one point for each screen pixel inside its
 * outlines. Each row is cut where it crosses the outlines, so only points between a pair of
 * crossings are tested. A point counts as painted if the settled layer has it or if a line still
 * being drawn reaches it. Everything is worked out in world units.
 */
#include "Painted.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/paint/BrushLayer.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PolygonControl.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace {

struct Capsule {
    Vec2 start, end;
    float radius;
};

// The segments that have not yet settled into the brush layer, as they are drawn.
std::vector<Capsule> LiveSegments(Object& mask) {
    std::vector<Capsule> segments;
    for (const LineRenderer* line : mask.GetAllInChildren<LineRenderer>()) {
        if (!line->GetObject().IsActiveInTree() || line->positions.size() < 2) continue;
        // `width` is the full breadth, so a width of 0.5 on an object scaled by 2 gives a radius
        // of 0.5. The positions are used as world places, unscaled.
        const float radius = line->width / 2 * line->GetObject().WorldAffine().MaxScale();
        for (std::size_t i = 1; i < line->positions.size(); ++i) {
            segments.push_back({Vec2(line->positions[i - 1]), Vec2(line->positions[i]), radius});
        }
    }
    return segments;
}

bool IsUnder(const Capsule& segment, Vec2 point) {
    return glm::distance(point, Polygons::ClosestOnSegment(segment.start, segment.end, point)) <= segment.radius;
}

// Where a row crosses the outlines, from left to right: what lies between the first two is inside, and so on.
std::vector<float> Crossings(const Region& region, float y) {
    std::vector<float> xs;
    for (const Polyline& outline : region) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // An end that lies on the row counts as below it. An outline passing through a corner
            // thus gives one crossing, and a level edge gives none, which also keeps the divisor
            // from being zero.
            if ((a.y > y) != (b.y > y)) xs.push_back(Lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
        }
    }
    std::ranges::sort(xs);
    return xs;
}

}  // namespace

double PaintedShare(PaintContent& area) {
    const Region region = area.polygonControl->parentPolygonCollider->WorldPaths();
    const BrushLayer* layer = area.mask->Get<BrushLayer>();
    const std::vector<Capsule> segments = LiveSegments(*area.mask);
    const auto isPainted = [&](Vec2 point) {
        return (layer && layer->IsPainted(point)) ||
               std::ranges::any_of(segments, [point](const Capsule& segment) { return IsUnder(segment, point); });
    };

    // A sample for each pixel of the screen.
    const Affine toScreen = Camera::Main()->WorldToScreen();
    const float step = 1 / toScreen.MaxScale();
    const Rect box = Polygons::Bounds(region);
    long inside = 0, painted = 0;
    for (float y = box.min.y + step / 2; y < box.max.y; y += step) {
        const std::vector<float> xs = Crossings(region, y);
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // The first sample centre at or after the crossing: one that is 2.3 steps from the
            // left edge gives ceil(1.8) = 2, and so the centre at 2.5.
            for (float x = box.min.x + step * (std::ceil((xs[i] - box.min.x) / step - 0.5f) + 0.5f); x < xs[i + 1];
                 x += step) {
                ++inside;
                painted += isPainted({x, y});
            }
        }
    }
    return inside == 0 ? 0 : static_cast<double>(painted) / static_cast<double>(inside);
}
