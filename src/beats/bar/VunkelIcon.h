#pragma once

#include "beats/VunkelIconSO.h"
#include "engine/ui/PointerEvents.h"
#include "library/MyMonoBehaviour.h"

class Canvas;
class Image;

namespace VunkelBeats {

class VunkelPosition;

// A place in the bar: a character to drag onto the stage, or a placeholder for one that is still locked.
class VunkelIcon : public MyLib::MyMonoBehaviour, public HoverHandler, public DragHandler, public DropHandler {
public:
    void Describe(Fields& fields) override;

    // Without a character it is a placeholder, which shows a "+" if `isPlusIndex`. The slots lie in the canvas.
    void Init(AssetRef<VunkelBeats::VunkelIconSO> vunkelIconSO, Canvas& graphicRaycaster, bool isPlusIndex);
    void SetOnClick_BtnAdd(Callback<> action) const;
    // While its character is on the stage, it is dimmed and cannot be dragged.
    void Using();
    void StopUsing();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    // Its frame is under the pointer, so it gets its own drop.
    void OnDrop(const PointerEvent& event) override { DropFrame(event); }
    void OnEndDrag(const PointerEvent& event) override;

    const AssetRef<VunkelBeats::VunkelIconSO>& VunkelIconSO() const { return _iconSO; }

    CallbackList<VunkelIcon&> OnEnter;
    CallbackList<> onDragged;
    // At a drop, with the slot that took the character if one did; and at the end of every drag, with null.
    CallbackList<VunkelPosition*> OnExit;

private:
    bool CanBeDragged() const { return _isActive && !_hadUsed; }
    void DragFrame(const PointerEvent& eventData);
    // The slot under the pointer, or null.
    VunkelPosition* CheckDragDropValid(const PointerEvent& eventData) const;
    void DropFrame(const PointerEvent& eventData);
    void ReturnFrame();

    Ref<Image> _icon, _mask;
    // What the character's picture lies on.
    Ref<Object> _tile;
    Ref<Object> _iconAds, _iconPlus, _iconLock;
    Ref<Canvas> _canvas;
    // The part that follows the pointer. It has the button.
    Ref<Object> _frame;
    LayerMask _layerMask;

    AssetRef<VunkelBeats::VunkelIconSO> _iconSO;
    // The slot that it was last dragged over.
    Ref<VunkelPosition> _vunkelPosition;
    Ref<Canvas> _graphicRaycaster;
    Vec3 _refPos{0};
    bool _hadUsed = false, _isActive = false;
};

}  // namespace VunkelBeats
