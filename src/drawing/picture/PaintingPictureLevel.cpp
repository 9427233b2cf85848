/*
 * Plays a picture whose areas are painted in a fixed order, one step at a time. `Initialized` must
 * run first, since it finds the host and prepares the steps; `LoadLevel` then fills in the
 * finished ones and either opens the next for painting or shows the whole picture. While a step is
 * open, `OnFrame` passes the pointer's press, hold and release to it, and the step calls
 * `NextStep` when the player confirms it. `_step` ties this together: it picks the current area,
 * tells when the picture is done and decides what is saved.
 */
#include "drawing/picture/PaintingPictureLevel.h"

#include "drawing/camera/Framing.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "drawing/picture/PictureHost.h"
#include "drawing/picture/SpriteRendererContent.h"
#include "engine/core/Log.h"
#include "engine/core/Pointer.h"
#include "engine/core/World.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"

namespace {

// `PenSeconds` is as long as the pen's flight home in `PenControl`, 0.5 s; were it shorter, the
// callback of `ShowPen` would run before the pen has landed.
constexpr float PenScale = 0.5f, PenSeconds = 0.5f;
constexpr float OverviewSeconds = 1;

DataUser& User() { return *DataManager::Instance().GetData<DataUser>(); }

}  // namespace

void PaintingPictureLevel::Describe(Fields& fields) {
    fields.Optional("_materialPlaid", _materialPlaid);
    fields.Required("_icon", _icon);
    fields.Required("_outline", _outline);
    fields.Required("_listPaintContents", _listPaintContents);
    fields.Required("_listColors", _listColors);
    fields.Required("_pen", _pen);
}

void PaintingPictureLevel::Initialized() {
    _isBlocked = true;
    host = World::FindFirst<PictureHost>();
    std::vector<PolygonControl*> coverages;
    for (const Ref<SpriteRendererContent>& content : _listPaintContents) coverages.push_back(&content->Coverage());
    // All coverages go in together, before the loop below has each step generate its colliders.
    PolygonControl::PrepareColliders(coverages);
    for (std::size_t i = 0; i < _listPaintContents.size(); ++i) {
        _listPaintContents[i]
            ->OnCompletedContent({this, &PaintingPictureLevel::NextStep})
            .SetColor(_listColors.at(i))
            .Initialized();
    }
    _paintingSource.Create(AudioType::PaintingSound, GetObject());
}

void PaintingPictureLevel::LoadLevel(int indexStep) {
    _step = indexStep;
    host->SubscribeAction(PictureHost::ActionType::Back, {this, &PaintingPictureLevel::Leave});
    host->SubscribeAction(PictureHost::ActionType::DoneView, {this, &PaintingPictureLevel::Leave});
    FillColorBeforeStep(indexStep);

    if (IsCompletedLevel(_step)) {
        ShowPen(false, {this, [] { Log::Info("View picture !"); }});
        ShowDisplay(true);
        ZoomFit(nullptr);
    } else {
        ShowDisplay(false);
        UpdateSkinPen();
        StartStep();
        _isBlocked = false;
    }
}

// A saved step may lie past the end of a picture that has since lost some.
void PaintingPictureLevel::FillColorBeforeStep(int indexStep) {
    for (int i = 0; i < indexStep && !IsCompletedLevel(i); ++i) {
        _listPaintContents[i]->SetActiveTemplate(false);
        _listPaintContents[i]->SetActive(true);
    }
}

void PaintingPictureLevel::ShowDisplay(bool isViewing) {
    host->ShowDisplay();
    host->SetActiveBackButton(!isViewing);
    host->SetActiveDoneStepButton(false);
    host->SetActiveDoneViewButton(isViewing);
}

void PaintingPictureLevel::StartStep() {
    // The pen goes first: the step's own `StartStep` uses the pen that it is given here.
    Current().SetPen(*_pen);
    Current().StartStep();
}

void PaintingPictureLevel::OnFrame() {
    // Viewing a finished picture leaves this blocked, and has to: `_step` may then equal the
    // number of areas, and `Current` would throw.
    if (_isBlocked) return;
    if (Pointer::WentDown()) {
        if (!Ui::IsPointerOverUi()) OnPress();
    } else if (Pointer::WentUp()) {
        OnRelease();
    } else if (_isDown && _isMouseDownlevel) {
        Current().OnMouseButtonHold();
    }
}

void PaintingPictureLevel::OnPress() {
    _isDown = true;
    if (const auto hit = Physics::Raycast(Vec2(Ref(Camera::Main())->ScreenToWorld(Pointer::Position())))) {
        // Holding paints only when the press began on a collider of an object with this component.
        // A press that hits nothing leaves the flag as the last release set it, false.
        _isMouseDownlevel = hit->collider->GetObject().Get<PaintingPictureLevel>() != nullptr;
    }
    Current().OnMouseButtonDown();
    EnableSoundPainting(true);
    AudioManager::Instance().StopMusic();
}

void PaintingPictureLevel::OnRelease() {
    _isDown = false;
    Current().OnMouseButtonUp();
    _isMouseDownlevel = false;
    EnableSoundPainting(false);
}

void PaintingPictureLevel::NextStep() {
    Current().SetActive(true);
    // With 3 areas, confirming the one at index 2 ends here: `_step` stays 2, so that `Current`
    // still finds an area, and `Finish` saves 3.
    if (IsCompletedLevel(_step + 1)) return Finish();
    ++_step;
    Current().SetActive(false);
    StartStep();
    User().SavePaintingPictureLevel(_id, _step, false);
}

void PaintingPictureLevel::Finish() {
    _pen->GetObject().SetActive(false);
    ZoomFit(nullptr);
    // Hiding the display drops the actions of its buttons, so from here on the popup is the way
    // out.
    host->HideDisplay();
    host->ShowDonePopup({this, &PaintingPictureLevel::Leave});
    User().SavePaintingPictureLevel(_id, _step + 1, true);
}

void PaintingPictureLevel::Leave() {
    GetObject().Destroy();
    EnableSoundPainting(false);
    host->OnPictureLeft();
}

void PaintingPictureLevel::ShowPen(bool isShowing, Callback<> onCompleted) {
    if (!isShowing) _pen->HidePen();
    if (onCompleted) Tweens::DelayedCall(PenSeconds, Clock::Real, std::move(onCompleted));
}

void PaintingPictureLevel::ZoomFit(Callback<> onCompleted) {
    // Only the size is given, so the view keeps its default centre.
    const View overview{.size = Framing::SizeAround(*Ref(Camera::Main()), _outline->Bounds().Size())};
    Framing::MoveTo(overview, OverviewSeconds, std::move(onCompleted));
}

void PaintingPictureLevel::UpdateSkinPen() {
    _pen->UpdatePen();
    _pen->GetObject().SetLocalScale(PenScale);
}

AssetRef<Sprite> PaintingPictureLevel::GetIcon() const { return _icon->sprite; }
AssetRef<Sprite> PaintingPictureLevel::GetOutline() const { return _outline->sprite; }
SpriteRendererContent& PaintingPictureLevel::Current() const { return *_listPaintContents.at(_step); }
PenControl& PaintingPictureLevel::Pen() const { return *_pen; }

void PaintingPictureLevel::SetPenControl(PenControl& pen) { _pen = pen; }
void PaintingPictureLevel::SetIcon(SpriteRenderer& icon) { _icon = icon; }
void PaintingPictureLevel::SetOutline(SpriteRenderer& outline) { _outline = outline; }

// Each step needs a colour added at the same index: `Initialized` and `UpdateColor` look it up
// with `at`, which throws when the colours run short.
void PaintingPictureLevel::AddSpriteRendererContent(SpriteRendererContent& step) {
    _listPaintContents.emplace_back(step);
}

void PaintingPictureLevel::ClearListData() {
    _listPaintContents.clear();
    _listColors.clear();
}

void PaintingPictureLevel::UpdateColor() {
    for (std::size_t i = 0; i < _listPaintContents.size(); ++i) _listColors.at(i) = _listPaintContents[i]->GetColor();
}
