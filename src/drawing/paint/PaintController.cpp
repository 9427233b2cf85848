/*
 * Runs the paint phase as a loop over the areas, with `index` naming the current one.
 * ShowColorPanel asks for a colour, SetColor hands it to the area and unblocks input, and OnFrame
 * then turns the pointer into press, drag and release. The area itself puts up the confirm button,
 * which leads back to NextStep and so to the next area or to Finish. Init must come first, as it
 * sets the level, the camera and the areas' colliders.
 */
#include "drawing/paint/PaintController.h"

#include "drawing/level/Level.h"
#include "drawing/level/LevelHost.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Pointer.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "library/UIFocus.h"

namespace {

constexpr float AreaFramingSeconds = 1.5f;

}  // namespace

void PaintController::Describe(Fields& fields) {
    fields.Required("pen", pen);
    fields.Required("paintContents", paintContents);
    fields.Required("levelColor", levelColor);
}

void PaintController::Init(Level& owner, LayerMask layers) {
    level = owner;
    _levelLayer = layers;
    _cam = Camera::Main();
    std::vector<PolygonControl*> coverages;
    for (const Ref<PaintContent>& area : paintContents) {
        if (area->polygonControl) coverages.push_back(area->polygonControl.Get());
    }
    // Must come before OnInit, whose GenCollider takes the prepared pieces; otherwise each area
    // would be split there, one after another.
    PolygonControl::PrepareColliders(coverages);
    Rect content;
    for (const Ref<PaintContent>& area : paintContents) {
        area->OnInit(*this);
        content = content.With(area->Bounds());
    }
    _center = content.Center();
    isBlock = true;
    _paintingSource.Create(AudioType::PaintingSound, GetObject());
}

void PaintController::SetLevel(Level& owner) { level = owner; }

LevelHost& PaintController::Host() const { return level->Host(); }

// Throws once every area is painted, because `index` then equals their number.
PaintContent& PaintController::Current() const { return *paintContents.at(index); }

void PaintController::StartGame() {
    index = 0;
    if (!HasAreaLeft()) return Finish();
    ShowColorPanel();
    CalcucaltedMinMaxRange();
    ZoomIn(0, level->viewFactorDraw, nullptr);
}

void PaintController::ShowColorPanel() {
    // Lets the next choice of colour record a new undo command.
    isCommandAdded = false;
    Host().ShowColorPanel(levelColor.at(index), {this, &PaintController::SetColor});
    pen->HidePen();
    level->HighlightColorArea(index, true);
    isDown = isMouseDownlevel = false;
}

Routine PaintController::WaitToShow() {
    co_await EndOfFrame();
    ShowColorPanel();
}

void PaintController::CalcucaltedMinMaxRange() {
    const Rect box = Host().GetMinMaxPositionPaint();
    for (const Ref<PaintContent>& area : paintContents) area->SetMinMaxPositionPen({box.min, 0}, {box.max, 0});
}

void PaintController::SetColor(Color color) {
    pen->SetColorPen(color);
    Current().currentColor = color;
    // SetPen moves the area's move point to the middle, and StartGame takes that point as the
    // start of the first segment. The other way round, the first stroke would begin at the old
    // place.
    Current().SetPen(*pen);
    Current().StartGame();
    currentColor = color;
    isBlock = false;
    // The player may choose again for the same area; only the first choice adds a command, so one
    // undo takes the area back.
    if (!std::exchange(isCommandAdded, true)) level->AddCommand(std::make_unique<PaintCommand>(index, *this));
}

void PaintController::OnFrame() {
    // A rub that ends over a button ends all the same, or a mouse would paint on with no button held.
    const bool endsRub = isDown && Pointer::WentUp();
    // While blocked, nothing gets through, not even a release. Interface focus stops the rest,
    // except for the end of a rub.
    if (isBlock || (!endsRub && MyLib::UIFocus::CheckFocus())) return;
    if (Pointer::WentDown()) {
        OnPress();
    } else if (Pointer::WentUp()) {
        OnRelease();
    } else if (isDown) {
        OnDrag();
    }
}

void PaintController::OnPress() {
    isDown = true;
    if (const auto hit = Physics::Raycast(Vec2(_cam->ScreenToWorld(Pointer::Position())), _levelLayer)) {
        // If the ray hits something other than the level, OnDrag lays no paint for this press,
        // even if the pen moves.
        isMouseDownlevel = hit->collider->GetObject().Get<Level>() != nullptr;
    }
    pen->StartMove();
    Current().OnMouseButtonDown();
    EnableSoundPainting(true);
}

void PaintController::OnDrag() {
    if (isMouseDownlevel) Current().OnMouseButtonHold();
}

void PaintController::OnRelease() {
    isDown = false;
    pen->EndMove();
    Current().isEnableMoving = false;
    isMouseDownlevel = false;
    EnableSoundPainting(false);
}

void PaintController::SetActiveHightlight(bool isActice) { level->HighlightColorArea(index, isActice); }

void PaintController::NextStep() {
    isBlock = true;
    // Needs the old `index`, that of the area just confirmed, so it comes before the increment.
    level->SetColorBlueprint(index, currentColor);
    AudioManager::Instance().PlaySoundRandom(AudioType::EndLine);
    EnableSoundPainting(false);
    level->Haptic();
    ++index;
    // With three areas, confirming area 2 makes `index` 3, and the phase ends.
    if (!HasAreaLeft()) return Finish();
    ShowColorPanel();
    ZoomIn(index, level->viewFactorDraw, nullptr);
}

void PaintController::Finish() {
    pen->HidePen();
    level->OnDonePaint();
}

void PaintController::Undo(int area) {
    isBlock = true;
    // Runs before `index` goes back, to put out the highlight of the area being left. After the
    // last of three areas `index` is 3, so the highlight is looked for at 2.
    level->HighlightColorArea(HasAreaLeft() ? index : index - 1, false);
    index = area;
    level->SetColorBlueprint(index, Color::White());
    level->DisableTemplateColor(index);
    Current().Undo();
    ZoomIn(index, level->viewFactorDraw, nullptr);
    ShowColorPanel();
    // The confirm button may still be up for the area that has just been emptied.
    Host().ResetButtonConfirmPaint();
}

void PaintController::DisablePaint() {
    // An unblocked phase has a current area. After the last one isBlock is true, and OnRelease
    // would throw in Current.
    if (!isBlock) OnRelease();
}

void PaintController::Disable() {
    EnableSoundPainting(false);
    isDown = false;
}

// Empties every area but leaves `index` where it is.
void PaintController::Clear() {
    for (const Ref<PaintContent>& area : paintContents) area->Clear();
}

void PaintController::ZoomIn(int area, float factor, Callback<> callback) {
    // An area out of range moves no camera and calls back at once.
    if (area < 0 || area >= std::ssize(paintContents)) return callback();
    Framing::MoveTo(AreaView(area, factor), AreaFramingSeconds, std::move(callback));
}

View PaintController::AreaView(int area, float factor) const {
    return Framing::OfArea(*_cam, paintContents.at(area)->Bounds(), _center, factor);
}
