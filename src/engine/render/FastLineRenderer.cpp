#include "engine/render/FastLineRenderer.h"

void FastLineRenderer::Reset() {
    segments.clear();
    appliedCount = 0;
}

void FastLineRenderer::Draw(const DrawContext& context) {
    const std::optional<Affine> worldToScreen = WorldToScreen(context);
    if (!worldToScreen) return;
    const Color tint = Tint(context);
    for (const LineSegment& segment : Segments()) {
        context.list.AddLine(Vec2(segment.start), Vec2(segment.end), segment.radius, *worldToScreen, tint);
    }
}
