/*
 * Lays the segments of the brush's trail, taken from a pool rather than created. Lay resets what
 * an earlier use left on the object, starts its swelling and, where the mask has a BrushLayer,
 * hands over a mark when the swelling ends.
 */
#include "drawing/paint/PointColor.h"

#include "drawing/paint/BrushLayer.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/FrameWorkUtility.h"
#include "framework/utility/GameobjectExtension.h"

namespace {

constexpr float SwellSeconds = 1;

}  // namespace

void PointColor::Describe(Fields& fields) {
    fields.Optional("z", z);
    fields.Required("line", line);
}

void PointColor::Lay(Object& mask, const Brush& brush, Vec3 start, Vec3 end) {
    Object& object = *PoolManager::Instance().SpawnObject(PoolType::PointColor);
    auto& segment = object.Require<PointColor>();
    // One that an undo gave back may still be swelling.
    Tweens::Kill(object);
    object.SetLocalScale(brush.startScale);
    GameobjectExtension::SetParent(object, &mask);
    segment.SetColor(brush.color);
    // A world position, so it is set after the parent.
    object.SetPosition(end);
    segment.SetSortingLayer(brush.sortingOrder);
    const Tween swell = Tweens::Scale(object, brush.endScale, SwellSeconds);
    segment.SetPoints(start, end);

    if (BrushLayer* layer = mask.Get<BrushLayer>()) {
        const float radius = segment.line->width / 2 * brush.endScale * mask.WorldAffine().MaxScale();
        const BrushLayer::Mark mark{segment, Vec2(start), Vec2(end), radius, brush.color, brush.sortingOrder};
        // The mark carries its own numbers, so the layer need not read them from the segment.
        swell.OnComplete({layer, [layer, mark] { layer->Add(mark); }});
    }
}

void PointColor::SetColor(Color color) { FrameWorkUtility::SetColor(*line, color); }

void PointColor::SetSortingLayer(int sortingOrder) { line->sortingOrder = sortingOrder; }

void PointColor::SetPoints(Vec3 start, Vec3 end) {
    if (line->positions.size() < 2) return;
    line->positions[0] = {start.x, start.y, z};
    line->positions[1] = {end.x, end.y, z};
}
