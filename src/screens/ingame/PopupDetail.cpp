/*
 * Shows a sprite handed in through `SetData` and closes on its button, logging the click and
 * asking for an interstitial after it has hidden.
 */
#include "screens/ingame/PopupDetail.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utility/Extension.h"
#include "screens/Screens.h"

void PopupDetail::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("imgRef", imgRef);
    fields.Required("btnClose", btnClose);
}

void PopupDetail::OnEnable() { Extension::AddListener(*btnClose, {this, &PopupDetail::OnClickClose}); }

// Mirrors `OnEnable`, so that repeated showings do not stack up listeners and handle one click
// several times.
void PopupDetail::OnDisable() { Extension::RemoveListener(*btnClose, {this, &PopupDetail::OnClickClose}); }

void PopupDetail::SetData(AssetRef<Sprite> sprite) { imgRef->sprite = std::move(sprite); }

void PopupDetail::OnClickClose() {
    OnHide();
    Screens::LogClick("Popup_Detail_Close");
    Screens::AskInterstitial("Popup_DetailPicture");
}
