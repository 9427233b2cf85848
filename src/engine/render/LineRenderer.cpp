/*
 * Draws one line for each pair of neighbouring points, so fewer than two points show nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("positions", positions);
    fields.Optional("width", width);
}

void LineRenderer::Draw(const DrawContext& context) {
    const std::optional<Affine> worldToScreen = WorldToScreen(context);
    if (!worldToScreen) return;
    // The points are in the world already, so the object's scale has to be applied to the width
    // here: width 2 at scale 3 gives radius 3.
    const float radius = width / 2 * GetObject().WorldAffine().MaxScale();
    const Color tint = Tint(context);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        context.list.AddLine(Vec2(positions[i - 1]), Vec2(positions[i]), radius, *worldToScreen, tint);
    }
}
