#include "drawing/paint/PaintContent.h"

#include "drawing/level/LevelHost.h"
#include "drawing/paint/BrushLayer.h"
#include "drawing/paint/PaintController.h"
#include "drawing/paint/PointColor.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Pointer.h"
#include "engine/core/Time.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "framework/catalogues/DataConfig.h"

namespace {

constexpr float PenFlightSeconds = 0.4f, PenRadius = 0.4f;
constexpr float BrushStartScale = 0.7f, BrushEndScale = 0.9f;
constexpr float ShortestSegment = 1e-5f;

Vec2 FingerPosition() { return Vec2(Ref(Camera::Main())->ScreenToWorld(Pointer::Position())); }

}  // namespace

void PaintContent::Describe(Fields& fields) {
    fields.Optional("renderRate", renderRate);
    fields.Optional("sortingLayer", sortingLayer);
    fields.Optional("polygonControl", polygonControl);
    fields.Required("mask", mask);
}

void PaintContent::OnInit(PaintController& owner) {
    paintController = owner;
    speedPen = DataConfig::speedPaint;
    mask->SetActive(false);
    movePoint = Object::Create("MovePoint", &GetObject());
    if (!polygonControl) return;
    polygonControl->GenCollider();
    polygonControl->SetActive(false);
}

void PaintContent::SetPen(PenControl& holder) {
    pen = holder.GetObject();
    // After an undo the pen still hangs on the point, and would jump with it.
    const Vec3 penPosition = pen->Position();
    movePoint->SetPosition(polygonControl->GetCenterPosition());
    pen->SetPosition(penPosition);
    holder.Follow(*movePoint, PenFlightSeconds);
}

void PaintContent::StartGame() {
    mask->SetActive(true);
    endPoint = movePoint->Position();
    if (polygonControl) polygonControl->SetActive(true);
}

void PaintContent::OnCompletePaint() {
    isEnableMoving = false;
    polygonControl->SetActive(false);
    mask->SetActive(false);
    paintController->NextStep();
}

void PaintContent::Reset(bool isActive) {
    for (PoolElement* segment : mask->GetAllInChildren<PoolElement>()) segment->DespawnSelf();
    if (BrushLayer* layer = mask->Get<BrushLayer>()) layer->Erase();
    mask->SetActive(isActive);
    if (polygonControl) {
        polygonControl->SetActiveAllChildPolygon(true);
        polygonControl->SetActive(isActive);
        polygonControl->ResetCurrentCount();
    }
    isCompletedPaint = false;
}

void PaintContent::OnMouseButtonDown() {
    offsetMouseDown = Vec2(movePoint->Position()) - FingerPosition();
    isEnableMoving = CheckRaycastHitCollider().isHitted;
}

void PaintContent::OnFrame() {
    if (!isEnableMoving) return;
    data = CheckRaycastHitCollider();
    const Vec3 wanted = data.position + Vec3(offsetMouseDown, 0);
    targetPoint = GetPosition(wanted);
    // A finger that pushes the pen against the edge of the box takes it along again as soon as it turns back, rather
    // than first making up the way that it went beyond the edge.
    if (targetPoint != wanted) offsetMouseDown = Vec2(targetPoint - data.position);
    // A pen held back by a side of the window goes on as soon as it has turned round.
    targetPoint = InPenRoom(targetPoint);
    const Vec3 position = movePoint->Position();
    movePoint->SetPosition(position + (targetPoint - position) * Clamp01(speedPen));
}

PaintContent::HitTest PaintContent::CheckRaycastHitCollider() {
    const Vec2 finger = FingerPosition();
    HitTest test{.isHitted = Physics::Raycast(finger).has_value(), .position = Vec3(finger, 0)};
    if (!test.isHitted) return test;
    for (const ColliderHit& overlap : Physics::OverlapCircle(Vec2(pen->Position()), PenRadius)) {
        if (overlap.collider != polygonControl->parentPolygonCollider) continue;
        polygonControl->DisableCollider(overlap.point);
        test.canPainting = true;
    }
    return test;
}

void PaintContent::OnMouseButtonHold() {
    if (targetTime > Time::Now()) return;
    targetTime = Time::Now() + renderRate;
    if (!data.isHitted) return;
    // A press covers the pieces about the pen before it has laid any paint. Tested only after a segment, the area
    // cannot be confirmed while all that the child sees of it is white.
    if (LaySegment() && !isCompletedPaint) CheckCompletePaint();
}

bool PaintContent::LaySegment() {
    const Vec3 position = pen->Position();
    if (glm::distance(position, endPoint) < ShortestSegment) return false;
    PointColor::Lay(*mask, {currentColor, sortingLayer, BrushStartScale, BrushEndScale}, endPoint, position);
    endPoint = position;
    return true;
}

void PaintContent::CheckCompletePaint() {
    isCompletedPaint = polygonControl->IsCovered();
    if (!isCompletedPaint) return;
    paintController->SetActiveHightlight(false);
    paintController->Host().SetActiveButtonConfirmPaint({this, &PaintContent::OnCompletePaint});
}

Rect PaintContent::Bounds() const { return polygonControl->GetBounds(); }

Vec3 PaintContent::GetPosition(Vec3 p) const {
    return {Vec2(glm::max(glm::min(p, maxPositionPaint), minPositionPaint)), 0};
}

// The box keeps the tip clear of the controls; this keeps all of the pen in the window, whichever way it faces.
Vec3 PaintContent::InPenRoom(Vec3 p) const {
    const Camera* camera = Camera::Main();
    if (!camera) return p;
    const Rect room = paintController->pen->Room(camera->VisibleWorld());
    return {glm::clamp(Vec2(p), room.min, room.max), 0};
}

void PaintContent::SetMinMaxPositionPen(Vec3 min, Vec3 max) {
    minPositionPaint = min;
    maxPositionPaint = max;
}
