/*
 * Lets the player rub in one area of a picture with a pen that rides on a point dragged by the
 * finger. After `Initialized`, `SetPen` brings the pen to the area and `StartStep` shows its parts
 * and moves the camera there; input counts only once `OnFramed` has set `_isDrawOn`. From then on
 * `OnFrame` moves the point and tests what lies under finger and pen, and `OnMouseButtonHold` uses
 * that result, kept in `_data`, to lay paint and check the coverage. Once the area is covered, the
 * host's button leads to `OnCompletePaint`, which hands control back through `_onCompleted`.
 */
#include "drawing/picture/SpriteRendererContent.h"

#include <glm/gtc/quaternion.hpp>

#include "drawing/camera/Framing.h"
#include "drawing/level/BlueprintController.h"
#include "drawing/loader/PictureParts.h"
#include "drawing/paint/PointColor.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "drawing/picture/PictureHost.h"
#include "engine/assets/Fields.h"
#include "engine/core/Pointer.h"
#include "engine/core/World.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/catalogues/DataConfig.h"

namespace {

constexpr float MaskCutoff = 0.4f;
constexpr float BrushStartScale = 0.35f, BrushEndScale = 0.45f;
constexpr float ViewMargin = 1, NearestSize = 4, FarthestSize = 20;

View ViewOf(const Camera& camera, const Rect& area) {
    const Vec3 forward = glm::inverse(camera.GetObject().Rotation()) * Vec3(0, 0, 1);
    // The shift along `forward` matters only for a tilted camera; for one that is not turned, its
    // x and y are 0 and the view centres on the area.
    const float distance = std::max(area.Width(), area.Height()) / std::sin(glm::radians(camera.fieldOfView / 2));
    // A fitted height of 10 gives a size of 10 / 2 + 1 = 6, while 4 gives 3 and is raised to 4,
    // and 50 gives 26 and is cut to 20.
    return {area.Center() + Vec2(forward) * distance,
            std::clamp(Framing::FittedHeight(camera, area.Size()) / 2 + ViewMargin, NearestSize, FarthestSize)};
}

}  // namespace

void SpriteRendererContent::Describe(Fields& fields) {
    fields.Optional("_renderRate", _renderRate);
    fields.Optional("_sortingLayer", _sortingLayer);
    fields.Required("_mainSprite", _mainSprite);
    fields.Required("_mask", _mask);
    fields.Required("_pattern", _pattern);
    fields.Optional("_template", _template);
    fields.Required("_polygonControl", _polygonControl);
    fields.Optional("_color", _color);
    fields.Optional("_tiling", _tiling);
    fields.Optional("_duration", _duration);
}

void SpriteRendererContent::Initialized() {
    host = World::FindFirst<PictureHost>();
    _polygonControl->GenCollider();
    _polygonControl->SetActive(false);
    // The parts start hidden, so areas that were finished earlier must be filled in after this, or
    // they would vanish again.
    ShowParts(false, false);
    if (_template) _template->GetObject().SetActive(false);
    _movePoint = Object::Create("MovePoint", &GetObject());

    _speedPen = DataConfig::speedPaint;
    _camera = Camera::Main();
    _uiCamera = host->UiCamera();
    _pattern->OwnMaterial().SetTextureScale("_OverlayTex", _tiling);
    _mainSprite->GetObject().layer = Layer::PictureArea;
    _mask->alphaCutoff = MaskCutoff;
}

void SpriteRendererContent::SetPen(PenControl& pen) {
    _penControl = pen;
    pen.SetColorPen(_color);
    _pen = pen.GetObject();
    // The point has to be in place before `Follow`, which reads its position. `endPoint` starts
    // there too, so that the first stretch of paint does not come from elsewhere.
    _movePoint->SetPosition(GetDefaultPosition());
    pen.Follow(*_movePoint, _duration);
    endPoint = _movePoint->Position();
}

void SpriteRendererContent::StartStep() {
    ShowParts(true, true);
    _polygonControl->SetActive(true);
    PictureParts::BlinkPattern(*_pattern);
    Start(ZoomFit(nullptr));
    _penControl->SetColorPen(_color);
}

void SpriteRendererContent::SetActive(bool isActive) {
    ShowParts(isActive, !isActive);
    _mainSprite->color = isActive ? _color : Color::White();
}

void SpriteRendererContent::SetActiveTemplate(bool /*isActive*/) {
    if (_template) _template->GetObject().SetActive(true);
}

void SpriteRendererContent::ShowParts(bool area, bool maskAndPattern) {
    _mainSprite->GetObject().SetActive(area);
    _mask->GetObject().SetActive(maskAndPattern);
    _pattern->GetObject().SetActive(maskAndPattern);
}

Routine SpriteRendererContent::ZoomFit(Callback<> onCompleted) {
    _isDrawOn = false;
    const View view = ViewOf(*_camera, _mainSprite->Bounds());
    _uiCamera->GetObject().SetPosition(view.Position());
    _uiCamera->orthographicSize = view.size;
    // The callback is copied into the lambda because the routine ends after a single wait, while
    // the tween calls it only after `_duration`.
    const Callback<> onArrived(this, [this, onCompleted] {
        onCompleted();
        OnFramed();
    });
    Tweens::Move(_camera->GetObject(), view.Position(), _duration).SetEase(Ease::Linear);
    // Move and zoom share their duration and easing, so the end of the zoom stands for both.
    _camera->Zoom(view.size, _duration).SetEase(Ease::Linear).OnComplete(onArrived);
    co_await EndOfFrame();
}

void SpriteRendererContent::OnFramed() {
    const Rect box = host->GetMinMaxPositionPaint();
    SetMinMaxPositionPen({box.min, 0}, {box.max, 0});
    _isDrawOn = true;
}

void SpriteRendererContent::OnMouseButtonDown() {
    if (!_isDrawOn) return;
    _penControl->StartMove();
    // Keeps the pen from jumping to the finger. With the pen at (2, 1) and the finger at (5, 3)
    // the offset is (-3, -2), and a finger moved to (6, 3) sends the pen to (3, 1).
    _offsetMouseDown = Vec2(_movePoint->Position()) - FingerPosition();
    _isEnableMoving = CheckRayCastHitCollider().isHit;
}

void SpriteRendererContent::OnMouseButtonHold() {
    // With a rate of 0.1, paint tried at 2.0 is next tried at 2.1, and the tolerance lets in a
    // frame that rounding puts just before that.
    if (!_isDrawOn || Time::Now() + Time::Tolerance < _targetTime) return;
    _targetTime = Time::Now() + _renderRate;
    if (!_data.isHit) return;
    UpdateBrushPaint(_pen->Position());
    // A covered area can still be painted but is not checked again, so the confirm action is
    // subscribed only once.
    if (!_isCompletedPaint) CheckCompletePaint();
}

void SpriteRendererContent::OnMouseButtonUp() {
    if (!_isDrawOn) return;
    _penControl->EndMove();
    _isEnableMoving = false;
}

// The pen also follows a finger that has left every collider; it only stops painting there.
void SpriteRendererContent::OnFrame() {
    if (!_isEnableMoving || !_isDrawOn) return;
    _data = CheckRayCastHitCollider();
    const Vec2 finger = FingerPosition();
    // With an offset of -3 and a box that ends at x = 2, a finger at 6 asks for 3 and gets 2, and
    // the offset becomes -4. Back at 5, the finger asks for 1 at once, not for 2 again.
    _targetPoint = GetPosition({_offsetMouseDown + finger, 0});
    // Held at the edge of the box, the pen comes back with the finger's first step back.
    if (_targetPoint != _offsetMouseDown + finger) _offsetMouseDown = _targetPoint - finger;
    _movePoint->SetPosition(Lerp(_movePoint->Position(), Vec3(_targetPoint, 0), Clamp01(_speedPen)));
}

Vec2 SpriteRendererContent::FingerPosition() const { return Vec2(_camera->ScreenToWorld(Pointer::Position())); }

SpriteRendererContent::HitTest SpriteRendererContent::CheckRayCastHitCollider() {
    const std::optional<ColliderHit> touch = Physics::Raycast(FingerPosition());
    if (!touch) return {};
    HitTest test{.isHit = true, .position = Vec3(touch->point, 0)};
    // The finger decides whether there is a hit at all, but the pen decides what gets covered, as
    // the offset may keep the two apart. All hits are walked because other colliders may lie over
    // the area's own.
    for (const ColliderHit& hit : Physics::RaycastAll(Vec2(_pen->Position()))) {
        if (hit.collider != _polygonControl->parentPolygonCollider) continue;
        _polygonControl->DisableCollider(hit.point);
        test.isOnArea = true;
    }
    return test;
}

void SpriteRendererContent::UpdateBrushPaint(Vec3 position) {
    PointColor::Lay(_mask->GetObject(), {_color, _sortingLayer, BrushStartScale, BrushEndScale}, endPoint, position);
    endPoint = position;
}

void SpriteRendererContent::CheckCompletePaint() {
    _isCompletedPaint = _polygonControl->IsCovered();
    if (_isCompletedPaint) SetActiveConfirmPaint();
}

void SpriteRendererContent::SetActiveConfirmPaint() {
    _pattern->GetObject().SetActive(false);
    Tweens::Kill(_pattern->OwnMaterial());
    host->SubscribeAction(PictureHost::ActionType::DoneStep, {this, &SpriteRendererContent::OnCompletePaint});
    host->SetActiveDoneStepButton(true);
}

void SpriteRendererContent::OnCompletePaint() {
    _polygonControl->SetActive(false);
    _mask->GetObject().SetActive(false);
    SetActiveTemplate(true);
    // This comes last, since the callback may already start the next step and hand it the pen.
    _onCompleted();
}

void SpriteRendererContent::SetMinMaxPositionPen(Vec3 min, Vec3 max) {
    _minPositionPaint = min;
    _maxPositionPaint = max;
}

Vec3 SpriteRendererContent::GetPosition(Vec3 p) const {
    // The upper limit is applied first, so where the limits cross, the lower one wins.
    return {Vec2(glm::max(glm::min(p, _maxPositionPaint), _minPositionPaint)), 0};
}

const PolygonControl& SpriteRendererContent::Coverage() const { return *_polygonControl; }
PolygonControl& SpriteRendererContent::Coverage() { return *_polygonControl; }

SpriteRendererContent& SpriteRendererContent::OnCompletedContent(Callback<> onCompleted) {
    _onCompleted = std::move(onCompleted);
    return *this;
}

SpriteRendererContent& SpriteRendererContent::SetColor(Color color) {
    _color = color;
    return *this;
}

SpriteRendererContent& SpriteRendererContent::SetSprite(SpriteRenderer& sprite) {
    _mainSprite = sprite;
    return *this;
}

SpriteRendererContent& SpriteRendererContent::SetMask(SpriteMask& mask) {
    _mask = mask;
    return *this;
}

SpriteRendererContent& SpriteRendererContent::SetPattern(SpriteRenderer& pattern) {
    _pattern = pattern;
    return *this;
}

SpriteRendererContent& SpriteRendererContent::SetPolygonControl(PolygonControl& polygonControl) {
    _polygonControl = polygonControl;
    return *this;
}

SpriteRendererContent& SpriteRendererContent::SetTemplate(SpriteRenderer& lineArt) {
    _template = lineArt;
    return *this;
}

Vec3 SpriteRendererContent::GetDefaultPosition() const { return _polygonControl->GetPositionOfIndexPolygonCollider(0); }

Vec3 SpriteRendererContent::CalculateCenterOfPoints(const std::vector<Object*>& points) {
    return BlueprintController::CalculateCenterOfPoints(points);
}

Vec3 SpriteRendererContent::CalculateSize(const std::vector<Object*>& points) {
    return BlueprintController::CalculateSize(points);
}
