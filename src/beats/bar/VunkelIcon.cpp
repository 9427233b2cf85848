/*
 * Shows one place in the bar and carries its character to the stage. OnDrag moves the frame under
 * the pointer, looks for a slot there by raycast and tells slots when the pointer comes and goes.
 * A drop hands this icon to the slot's Init, which reads the character from it, and then marks the
 * icon as used until the slot calls StopUsing. Init has to come before a drag, since it stores the
 * canvas to search and the position to return to.
 */
#include "beats/bar/VunkelIcon.h"

#include "beats/stage/VunkelPosition.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "screens/Screens.h"
#include "services/analytics/AnalyticsManager.h"

namespace VunkelBeats {

namespace {

// The sorting order also serves as the record of whether the frame is lifted: DragFrame and
// ReturnFrame compare the old value to act once per lift.
constexpr int RestingOrder = 10, DraggedOrder = 11;
// Large enough to be seen around a finger.
constexpr float LiftedScale = 1.25f, LiftSeconds = 0.12f;
constexpr float PopScale = 0.6f, PopSeconds = 0.3f;

}  // namespace

void VunkelIcon::Describe(Fields& fields) {
    fields.Required("_icon", _icon);
    fields.Required("_mask", _mask);
    fields.Required("_tile", _tile);
    fields.Required("_iconAds", _iconAds);
    fields.Required("_iconPlus", _iconPlus);
    fields.Required("_iconLock", _iconLock);
    fields.Required("_canvas", _canvas);
    fields.Required("_frame", _frame);
    fields.Required("_layerMask", _layerMask);
}

void VunkelIcon::Init(AssetRef<VunkelBeats::VunkelIconSO> vunkelIconSO, Canvas& graphicRaycaster, bool isPlusIndex) {
    _iconSO = std::move(vunkelIconSO);
    // Stays false for a placeholder, so CanBeDragged implies that _iconSO is set.
    _isActive = _iconSO && _iconSO->IsUnlocked();
    const bool isLocked = _iconSO && !_isActive;
    _tile->SetActive(static_cast<bool>(_iconSO));
    _icon->GetObject().SetActive(static_cast<bool>(_iconSO));
    _mask->GetObject().SetActive(isLocked);
    _iconLock->SetActive(isLocked);
    _iconAds->SetActive(false);
    _iconPlus->SetActive(!_iconSO && isPlusIndex);
    if (!_iconSO) return;

    _graphicRaycaster = graphicRaycaster;
    _icon->sprite = _mask->sprite = _iconSO->Sprite;
    _refPos = _frame->LocalPosition();
}

void VunkelIcon::SetOnClick_BtnAdd(Callback<> action) const {
    _frame->Require<Button>().onClick.Add(std::move(action));
}

void VunkelIcon::Using() {
    _hadUsed = true;
    _mask->GetObject().SetActive(true);
}

void VunkelIcon::StopUsing() {
    _hadUsed = false;
    _mask->GetObject().SetActive(false);
    Screens::Pop(*_frame, PopScale, PopSeconds);
}

void VunkelIcon::OnPointerEnter(const PointerEvent&) {
    if (!_hadUsed) OnEnter.Raise(*this);
}

void VunkelIcon::OnDrag(const PointerEvent& event) {
    if (!CanBeDragged()) return;
    DragFrame(event);
    onDragged.Raise();
}

void VunkelIcon::OnEndDrag(const PointerEvent&) {
    OnExit.Raise(nullptr);
    ReturnFrame();
}

void VunkelIcon::DragFrame(const PointerEvent& eventData) {
    _frame->SetLocalPosition(Vec3(Ui::ScreenToLocal(*_frame->Parent(), eventData.position), 0));
    // True on the first event of a drag only. Killing the frame's tweens keeps a pop that still
    // runs from working against the lift.
    if (std::exchange(_canvas->sortingOrder, DraggedOrder) != DraggedOrder) {
        Tweens::Kill(*_frame);
        Tweens::Scale(*_frame, LiftedScale, LiftSeconds);
    }

    VunkelPosition* hit = CheckDragDropValid(eventData);
    if (_vunkelPosition && _vunkelPosition != hit) _vunkelPosition->Exit();
    if (!hit) return;
    hit->FoundIt();
    _vunkelPosition = hit;
}

VunkelPosition* VunkelIcon::CheckDragDropValid(const PointerEvent& eventData) const {
    if (!_graphicRaycaster) return nullptr;
    for (const Object* hit : Ui::Raycast(eventData.position, _graphicRaycaster.Get())) {
        // The first hit on a layer of the mask decides; what lies in front of it on other layers
        // is passed over.
        if (_layerMask.Has(hit->layer)) return hit->Get<VunkelPosition>();
    }
    return nullptr;
}

void VunkelIcon::DropFrame(const PointerEvent& eventData) {
    VunkelPosition* slot = CanBeDragged() ? CheckDragDropValid(eventData) : nullptr;
    if (slot) {
        // Init may first send another icon back to the bar. Using then blocks further drags of
        // this one, and listeners of OnExit find the slot already filled.
        slot->Init(this);
        Using();
    }
    OnExit.Raise(slot);
    if (slot) AnalyticsManager::Instance().LogEvent("VunkelBeats_SelectItem", "ItemName", _iconSO->Name);
    ReturnFrame();
}

void VunkelIcon::ReturnFrame() {
    _frame->SetLocalPosition(_refPos);
    // After a drop, the end of the drag comes here again; the order is back at rest by then, so
    // there is no second pop.
    if (std::exchange(_canvas->sortingOrder, RestingOrder) == DraggedOrder) Screens::Pop(*_frame, PopScale, PopSeconds);
}

}  // namespace VunkelBeats
