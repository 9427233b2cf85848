/*
 * Takes one picture from its first stroke to the win. `Init` binds the draw, paint and blueprint
 * controllers to this level, and drawing begins when the frame ends. `OnDoneDraw` has the camera
 * frame the picture, and the end of that move decides whether painting starts; `OnDonePaint` then
 * raises `OnSuccess`. Many of the other methods only pass a call on to one controller, so that the
 * controllers can reach each other through the level.
 */
#include "drawing/level/Level.h"

#include <fmt/core.h>

#include "drawing/camera/ViewFitter.h"
#include "drawing/draw/DrawController.h"
#include "drawing/level/BlueprintController.h"
#include "drawing/level/LevelHost.h"
#include "drawing/paint/PaintController.h"
#include "engine/core/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Storage.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"

namespace {

constexpr int HapticMilliseconds = 40;

}  // namespace

void Level::Describe(Fields& fields) {
    fields.Optional("Name", Name);
    fields.Optional("SubName", SubName);
    fields.Required("LevelLayer", LevelLayer);
    fields.Required("Icon", Icon);
    fields.Required("draw", draw);
    fields.Required("paint", paint);
    fields.Required("blueprint", blueprint);
    fields.Optional("viewFactorDraw", viewFactorDraw);
    fields.Optional("viewFactorDrawDone", viewFactorDrawDone);
    fields.Optional("viewFactorPaintDone", viewFactorPaintDone);
}

void Level::Init(ModeType modeType, int indexLevel, AssetRef<AudioClip> soundEnding, Callback<bool> onSuccess) {
    _soundEnding = std::move(soundEnding);
    _currentMode = modeType;
    _indexLevel = indexLevel;
    host = World::FindFirst<LevelHost>();
    draw->Init(*this);
    paint->Init(*this, LevelLayer);
    blueprint->Init(*this);
    if (ViewFitter* fitter = GetObject().Get<ViewFitter>()) fitter->Fit();
    // A level that is initialised again must not take back steps of its earlier play, nor call the
    // listener it was given then.
    _commands.clear();
    OnSuccess.Clear();
    OnSuccess.Add(std::move(onSuccess));
    Start(StartRoutine());
}

Routine Level::StartRoutine() {
    co_await EndOfFrame();
    draw->UpdatePen();
    draw->StartGame();
}

void Level::ChangeState(bool isEnable) {
    if (isEnable) {
        draw->UpdatePen();
        // Painting may have fallen due while the object was hidden; it starts now.
        StartPaintIfDue();
    } else {
        draw->Disable();
        paint->Disable();
    }
}

void Level::DisableLevel() {
    draw->DisableDraw();
    paint->DisablePaint();
}

void Level::Clear() {
    draw->Clear();
    paint->Clear();
}

void Level::AddCommand(std::unique_ptr<ICommand> command) { _commands.push_back(std::move(command)); }

void Level::Undo() {
    if (_commands.empty()) return;
    // The command leaves the list before it runs, so `Execute` may change the list without
    // disturbing the command, which lives until this method returns.
    const std::unique_ptr<ICommand> newest = std::move(_commands.back());
    _commands.pop_back();
    newest->Execute();
}

void Level::Undo(int index) {
    ZoomIn(index, nullptr);
    blueprint->SetEnableBlueprint(index, false);
    blueprint->HighlightColorArea(0, false);
}

void Level::NextDrawStep(int index) {
    blueprint->SetEnableBlueprint(index, true);
    Haptic();
}

void Level::OnDoneDraw() {
    // Each framing carries its own number. If the last stroke is undone and drawn again during
    // framing 1, the count becomes 2; when framing 1 ends, 1 differs from 2 and painting stays off
    // until framing 2 ends.
    draw->FocusPicture(viewFactorDrawDone, {this, [this, framing = ++framingCount] { OnPictureFramed(framing); }});
}

void Level::OnPictureFramed(int framing) {
    isPaintDue = framing == framingCount && Host().IsPlay() && !draw->IsUndoClicked && draw->IsAllDrawn();
    // An undo holds painting back for one framing only; the next one starts with the flag down.
    draw->IsUndoClicked = false;
    StartPaintIfDue();
}

void Level::StartPaintIfDue() {
    // The order of the two tests matters: while the object is inactive the exchange does not run,
    // so the flag survives until `ChangeState(true)`. Once it runs, the flag is cleared and
    // painting starts a single time.
    if (GetObject().IsActiveSelf() && std::exchange(isPaintDue, false)) paint->StartGame();
}

void Level::OnDonePaint() {
    if (Host().IsPlay()) OnSuccess.Raise(IsNew());
}

void Level::Haptic() const {
    if (DataManager::Instance().GetData<DataUser>()->HasVibration()) Device::Current().rumble.Raise(HapticMilliseconds);
}

// "Cat" with the sub-name "2" gives "Cat_2"; without a sub-name it stays "Cat".
std::string Level::GetName() const { return SubName.empty() ? Name : Name + "_" + SubName; }

int Level::CountColorStep() const { return static_cast<int>(paint->paintContents.size()); }

std::string Level::NewLevelKey() const { return fmt::format("NewLevel_{}_{}", EnumName(_currentMode), _indexLevel); }
// A level with no stored value counts as new, since the default is 1.
bool Level::IsNew() const { return Prefs().GetInt(NewLevelKey(), 1) == 1; }
void Level::SetIsNew(bool isNew) { Prefs().SetInt(NewLevelKey(), isNew ? 1 : 0); }

LevelHost& Level::Host() const { return *host; }

void Level::UpdatePen() { draw->UpdatePen(); }
void Level::ClosePannelColor() { Host().DisableColorPanel(); }

void Level::OnAddCollectionCallback(bool isSuccess) {
    if (isSuccess) Host().UpdatePictures(CollectionItem{_currentMode, _indexLevel});
}

void Level::ZoomIn(int index, Callback<> callback) { draw->ZoomIn(index, viewFactorDraw, std::move(callback)); }
void Level::HighlightColorArea(int index, bool isOn) { blueprint->HighlightColorArea(index, isOn); }
void Level::SetEnableBlueprint(int index, bool isEnable) { blueprint->SetEnableBlueprint(index, isEnable); }
void Level::SetColorBlueprint(int index, Color color) { blueprint->SetColorBlueprint(index, color); }
void Level::DisableTemplateColor(int index) { blueprint->DisableTemplateColor(index); }
void Level::ActiveLinerenderPath(int index, bool isEnable) { draw->ActiveLinerenderPath(index, isEnable); }
