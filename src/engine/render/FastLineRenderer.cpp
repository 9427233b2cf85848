/*
 * Joins segments into longer runs and draws the runs. `Append` merely stores a segment; `Apply`
 * then takes those added since its last call and lets each extend the last run or start another,
 * so `Draw` shows nothing new until `Apply` has run.
 */
#include "engine/render/FastLineRenderer.h"

namespace {

// How far a run may stray from the way that it set out, as a share of its radius.
constexpr float MostStray = 0.1f;

}  // namespace

void FastLineRenderer::Apply() {
    for (const LineSegment& segment : std::span(segments).subspan(appliedCount)) {
        if (ContinuesLastRun(segment)) {
            runs.back().end = segment.end;
        } else {
            runs.push_back(segment);
            const Vec2 step(segment.end - segment.start);
            // Normalising a zero step would give NaN. A zero heading fails the dot product test,
            // so nothing joins onto a dot.
            runHeading = step == Vec2(0) ? step : glm::normalize(step);
        }
    }
    appliedCount = segments.size();
}

bool FastLineRenderer::ContinuesLastRun(const LineSegment& segment) const {
    if (runs.empty() || runs.back().end != segment.start || runs.back().radius != segment.radius) return false;
    // The heading has length 1, so the cross product is the new end's distance from the run's
    // first direction. It is measured from the run's start, so small bends cannot add up: at
    // radius 0.1 the limit is 0.01.
    return glm::dot(runHeading, Vec2(segment.end - segment.start)) > 0 &&
           std::abs(Cross(runHeading, Vec2(segment.end - runs.back().start))) <= MostStray * segment.radius;
}

void FastLineRenderer::Reset() {
    runs.clear();
    segments.clear();
    appliedCount = 0;
}

void FastLineRenderer::Draw(const DrawContext& context) {
    const std::optional<Affine> worldToScreen = WorldToScreen(context);
    if (!worldToScreen) return;
    const Color tint = Tint(context);
    for (const LineSegment& run : runs) {
        context.list.AddLine(Vec2(run.start), Vec2(run.end), run.radius, *worldToScreen, tint);
    }
}
