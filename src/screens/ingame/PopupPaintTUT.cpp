/*
 * Switches the popup's canvas group along with the base show and hide, so a hidden one takes no
 * input.
 */
#include "screens/ingame/PopupPaintTUT.h"

#include "engine/ui/Canvas.h"

void PopupPaintTUT::OnShow() {
    PopupBase::OnShow();
    SetUsable(true);
}

void PopupPaintTUT::OnHide() {
    PopupBase::OnHide();
    SetUsable(false);
}

void PopupPaintTUT::SetUsable(bool isUsable) {
    CanvasGroup().alpha = isUsable ? 1 : 0;
    CanvasGroup().interactable = isUsable;
}
