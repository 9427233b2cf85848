/*
 * Draws a stroke by moving along its spline while a press is held: progress depends on the time
 * held and on speedPath, not on where the pointer is. OnInit measures the spline, lays the dots
 * and places the markers. Each held frame then advances distanceTravelled, adds a line segment and
 * moves movePoint, which the pen follows. Reaching the end runs the callback given to Init;
 * ClearPath takes the stroke back to its start so that it can be drawn again.
 */
#include "drawing/draw/PathContent.h"

#include "drawing/draw/ItemFxDoneStepDraw.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Log.h"
#include "engine/geometry/SplinePath.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/DataConfig.h"
#include "framework/pool/PoolManager.h"

namespace {

constexpr float PenFlightSeconds = 0.2f;
constexpr float MarkerSeconds = 0.2f, EndMarkerDelay = 0.15f;
// How long the end effect stays out after its rise.
constexpr float EffectAfterlife = 1;

Object& SpawnAt(PoolType type, Vec3 position, Object* parent) {
    return *PoolManager::Instance().SpawnObject(type, position, FromEuler(Vec3(0)), parent);
}

}  // namespace

void PathContent::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Required("tfContainer", tfContainer);
    fields.Required("splinePath", splinePath);
    fields.Required("lineRenderer2", lineRenderer2);
}

void PathContent::OnInit() {
    prop = {};
    previousPosition = splinePath->PositionAt(0);
    splinePathLength = splinePath->Length();
    movePoint = Object::Create("MovePoint", &GetObject());
    movePoint->SetPosition(previousPosition);
    speedPath = DataConfig::speedPath;

    GenPoints();
    startPoint = SpawnAt(PoolType::StartPoint, splinePath->PositionAt(0), tfContainer.Get());
    endPoint = SpawnAt(PoolType::EndPoint, splinePath->PositionAt(1), tfContainer.Get());
    ResetMarkers();
    ShowPath(false);
}

void PathContent::GenPoints() {
    Rect bounds = Rect::At(Vec2(splinePath->PositionAt(0)));
    // A length of 10 with a spacing of 3 gives 4 dots, at 0, 3, 6 and 9; the end itself gets only
    // its marker and does not count towards the bounds. A spacing of zero makes the count infinite
    // or NaN, and then no dots are laid.
    const float count = std::ceil(splinePathLength / DataConfig::minDistancePoint);
    for (int i = 0; std::isfinite(count) && i < count; ++i) {
        const Vec3 position = splinePath->PositionAt(splinePath->Travel(0, i * DataConfig::minDistancePoint));
        SpawnAt(PoolType::Point, position, tfContainer.Get());
        bounds = bounds.With(Vec2(position));
    }
    _data = {Vec3(bounds.Center(), 0), Vec3(bounds.Size(), 0), bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y};
}

// A marker may still be swelling or shrinking from its last use.
void PathContent::ResetMarkers() {
    // ShowEndMarker may still be waiting out its delay, bound to this stroke; left alone, it would
    // bring the end marker out on a stroke that has been reset.
    Tweens::Kill(*this);
    Tweens::Kill(*startPoint);
    Tweens::Kill(*endPoint);
    startPoint->SetLocalScale(1);
    endPoint->SetLocalScale(0);
}

void PathContent::Init(PenControl& pen, Callback<> callback) {
    SetPen(pen);
    StartGame(std::move(callback));
}

void PathContent::ResetPath(PenControl& pen, Callback<> callback) {
    ClearPath();
    Init(pen, std::move(callback));
}

void PathContent::StartGame(Callback<> callback) {
    action = std::move(callback);
    ShowPath(true);
}

void PathContent::SetPen(PenControl& pen) { pen.Follow(*movePoint, PenFlightSeconds); }

void PathContent::ShowPath(bool isEnable) {
    tfContainer->SetActive(isEnable);
    lineRenderer2->GetObject().SetActive(isEnable);
}

void PathContent::ClearPath() {
    ShowPath(false);
    lineRenderer2->Reset();
    distanceTravelled = 0;
    // Must go back along with the distance, or the first new segment would run from the old end to
    // the start.
    previousPosition = splinePath->PositionAt(0);
    movePoint->SetPosition(previousPosition);
    ResetMarkers();
    isCompletedPath = isShowing = false;
}

void PathContent::Clear() {
    for (PoolElement* element : tfContainer->GetAllInChildren<PoolElement>()) element->DespawnSelf();
}

void PathContent::OnMouseButtonDown() {
    // Only the first press swaps the markers; later presses carry on from where the line stopped.
    if (std::exchange(isShowing, true)) return;
    Tweens::Scale(*startPoint, 0, MarkerSeconds);
    Tweens::DelayedCall(EndMarkerDelay, Clock::Real, {this, &PathContent::ShowEndMarker});
}

void PathContent::ShowEndMarker() { Tweens::Scale(*endPoint, 1, MarkerSeconds).SetEase(Ease::OutBack); }

void PathContent::OnMouseButtonHold() {
    if (isShowing) UpdatePostion();
}

void PathContent::UpdatePostion() {
    if (isCompletedPath) return;
    distanceTravelled += Time::Delta() * speedPath;
    const float fraction = splinePath->Travel(0, distanceTravelled);
    const Vec3 position = splinePath->PositionAt(fraction);

    prop = {previousPosition, position, radius};
    lineRenderer2->Append(prop);
    lineRenderer2->Apply();
    previousPosition = position;
    movePoint->SetPosition(position);
    if (fraction >= 1) Complete();
}

// The stroke hides itself before the callback, which may set up the next stroke. isCompletedPath
// stays set until ClearPath, so further held frames cannot run the callback again.
void PathContent::Complete() {
    isCompletedPath = true;
    Log::Info("OnCompletedDrawPath");
    ShowPath(false);
    action();
    PlayEndEffect();
    AudioManager::Instance().PlaySoundRandom(AudioType::EndLine);
}

// The effect owns its own return, which therefore happens even if the level goes first.
void PathContent::PlayEndEffect() {
    // It has no parent, since a child of tfContainer would be hidden with it.
    Object& object = SpawnAt(PoolType::FxEndPoint, endPoint->Position(), nullptr);
    auto& effect = object.Require<ItemFxDoneStepDraw>();
    effect.Play();
    Tweens::DelayedCall(effect.Duration() + EffectAfterlife, Clock::Real,
                        {&object, [&object] { PoolManager::Instance().DespawnObject(object); }});
}
