/*
 * Turns the pointer's press, hold and release into drawing on one stroke at a time, in list order.
 * OnFrame passes pointer events to the stroke at _index; that stroke calls NextPoint when its end
 * is reached, which moves _index on and hands the same callback to the next stroke. Undo sets
 * _index back. Init must come before StartGame, because there the strokes lay their guides and
 * create the object that the pen follows. While isBlock is set, OnFrame ignores the pointer.
 */
#include "drawing/draw/DrawController.h"

#include "drawing/draw/PathContent.h"
#include "drawing/level/Level.h"
#include "drawing/level/LevelHost.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Pointer.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "framework/audio/AudioManager.h"

namespace {

constexpr float StrokeFramingSeconds = 1, PictureFramingSeconds = 1.5f, PauseOnPicture = 0.15f;

}  // namespace

void DrawController::Describe(Fields& fields) {
    fields.Required("pen", pen);
    fields.Required("pathContents", pathContents);
}

// The camera is taken here: a level that is spawned late in a frame starts before its own first frame.
void DrawController::Init(Level& level) {
    _level = level;
    _cam = Camera::Main();
    for (const Ref<PathContent>& stroke : pathContents) stroke->OnInit();
    _drawSource.Create(AudioType::DrawingSound, GetObject());
}

void DrawController::SetLevel(Level& level) { _level = level; }

// Throws once all strokes are drawn, as _index then equals the size of the list. NextPoint leaves
// isBlock set at that moment, which keeps OnFrame and DisableDraw from getting here.
PathContent& DrawController::Current() const { return *pathContents.at(_index); }

void DrawController::StartGame() {
    _index = 0;
    _level->ZoomIn(0, nullptr);
    Current().Init(*pen, {this, &DrawController::NextPoint});
    isBlock = isCommandHasAddedAtThisSession = false;
}

void DrawController::OnFrame() {
    if (isBlock) return;
    if (Pointer::WentDown()) {
        if (!Ui::IsPointerOverUi()) OnPress();
    } else if (Pointer::WentUp()) {
        OnRelease();
    } else if (isDown && isMouseDownlevel) {
        OnDrag();
    }
}

void DrawController::OnPress() {
    isDown = true;
    if (const auto hit = Physics::Raycast(Vec2(_cam->ScreenToWorld(Pointer::Position())))) {
        isMouseDownlevel = hit->collider->GetObject().Get<Level>() != nullptr;
    }
    // Reads isMouseDownlevel, so it has to follow the raycast.
    CheckTriggerCommand();
    pen->StartMove();
    Current().OnMouseButtonDown();
    _level->Host().OnDrawStart();
    EnableSoundDrawing(true);
}

void DrawController::OnDrag() { Current().OnMouseButtonHold(); }

void DrawController::OnRelease() {
    isDown = false;
    pen->EndMove();
    Current().OnMouseButtonUp();
    isMouseDownlevel = false;
    EnableSoundDrawing(false);
}

// Adds one command per stroke, however often the pointer is lifted and pressed again; the flag is
// cleared when the next stroke starts or after an undo.
void DrawController::CheckTriggerCommand() {
    if (!isMouseDownlevel || isCommandHasAddedAtThisSession) return;
    _level->AddCommand(std::make_unique<DrawCommmand>(_index, *this));
    IsUndoClicked = false;
    isCommandHasAddedAtThisSession = true;
}

void DrawController::NextPoint() {
    if (!_level->Host().IsPlay()) return;
    isBlock = true;
    AudioManager::Instance().PlaySoundRandom(AudioType::EndLine);
    // The level is told of the stroke just finished, so this must precede the increment.
    _level->NextDrawStep(_index);
    ++_index;
    EnableSoundDrawing(false);

    if (IsAllDrawn()) {
        AudioManager::Instance().PlaySoundRandom(AudioType::Praise);
        _level->OnDoneDraw();
        return;
    }
    Current().Init(*pen, {this, &DrawController::NextPoint});
    _level->ZoomIn(_index, nullptr);
    isBlock = isCommandHasAddedAtThisSession = false;
}

// Once stroke 2 is done, _index is 3: undoing 2 hides the guide of stroke 3, resets stroke 2 and
// puts _index back to 2. The stroke to hide must be found before _index changes; past the end it
// is the last one, since Current would throw.
void DrawController::Undo(int index) {
    isBlock = true;
    pen->SetColorPen(Color::Black());
    (IsAllDrawn() ? *pathContents.back() : Current()).ShowPath(false);
    pathContents.at(index)->ResetPath(*pen, {this, &DrawController::NextPoint});
    _level->Undo(index);
    _index = index;
    isBlock = isCommandHasAddedAtThisSession = false;
    IsUndoClicked = true;
    _level->Host().DisableColorPanel();
}

void DrawController::DisableDraw() {
    if (!isBlock) OnRelease();
}

void DrawController::Disable() {
    EnableSoundDrawing(false);
    isDown = false;
}

void DrawController::Clear() {
    for (const Ref<PathContent>& stroke : pathContents) stroke->Clear();
}

void DrawController::ActiveLinerenderPath(int index, bool isActive) {
    pathContents.at(index)->lineRenderer2->GetObject().SetActive(isActive);
}

void DrawController::UpdatePen() { pen->UpdatePen(); }

void DrawController::ZoomIn(int index, float factor, Callback<> callback) {
    // With no such stroke the camera stays put and the callback runs at once, so the caller is not
    // left waiting.
    if (index < 0 || index >= std::ssize(pathContents)) return callback();
    Framing::MoveTo(StrokeView(index, factor), StrokeFramingSeconds, std::move(callback));
}

void DrawController::FocusPicture(float factor, Callback<> callback) {
    Framing::MoveTo(PictureView(factor), PictureFramingSeconds,
                    {this, [callback] { Tweens::DelayedCall(PauseOnPicture, Clock::Real, callback); }});
}

View DrawController::StrokeView(int index, float factor) const {
    Rect guides = pathContents.at(index)->GetData().Bounds();
    for (int i = 0; i < index; ++i) guides = guides.With(pathContents[i]->GetData().Bounds());
    return Framing::OfStrokes(*_cam, guides, index, factor);
}

View DrawController::PictureView(float factor) const {
    // Width and height are taken separately: strokes of 3 by 1 and 2 by 4 give 3 by 4, a size that
    // no stroke need have.
    Vec3 largest(0);
    for (const Ref<PathContent>& stroke : pathContents) largest = GetMaxSize(largest, stroke->GetData().Size);
    return Framing::OfPicture(*_cam, Vec2(largest), factor);
}
