/*
 * Passes a painting picture's requests on to the interface: its buttons on
 * ScreenInGamePaintingPicture, the done popup and the list of cards. The code here stores nothing
 * and asks UIManager for the screen at each call.
 */
#include "screens/pictures/ScreensPictureHost.h"

#include "engine/ui/Canvas.h"
#include "screens/manager/UIManager.h"
#include "screens/pictures/PopupDonePictureLevel.h"
#include "screens/pictures/ScreenInGamePaintingPicture.h"
#include "screens/pictures/ScreenPictureCards.h"

namespace {

ScreenInGamePaintingPicture& Display() { return *UIManager::Instance().GetScreen<ScreenInGamePaintingPicture>(); }

}  // namespace

void ScreensPictureHost::SubscribeAction(ActionType type, Callback<> action) {
    Display().SubscribeAction(type, std::move(action));
}

void ScreensPictureHost::ShowDisplay() {
    // The cards go first, so that they don't share the view with the picture's buttons.
    UIManager::Instance().HideScreen<ScreenPictureCards>();
    Display().OnShow();
}

void ScreensPictureHost::HideDisplay() { Display().OnHide(); }
void ScreensPictureHost::SetActiveBackButton(bool isActive) { Display().SetActiveBackButton(isActive); }
void ScreensPictureHost::SetActiveDoneStepButton(bool isActive) { Display().SetActiveDoneStepButton(isActive); }
void ScreensPictureHost::SetActiveDoneViewButton(bool isActive) { Display().SetActiveDoneViewButton(isActive); }

void ScreensPictureHost::ShowDonePopup(Callback<> onDone) {
    // The action can be set after the popup is shown, because the popup's button stays inactive
    // for the first second.
    UIManager::Instance().ShowPopup<PopupDonePictureLevel>()->SetActionDone(std::move(onDone));
}

// The cards reread the profile when shown, so a picture just finished gets its icon.
void ScreensPictureHost::OnPictureLeft() { UIManager::Instance().ShowScreen<ScreenPictureCards>(); }

Camera& ScreensPictureHost::UiCamera() const {
    // The camera is that of the canvas found from UIManager's object upwards.
    return *Ref(UIManager::Instance().GetObject().GetInParents<Canvas>())->camera;
}

Rect ScreensPictureHost::GetMinMaxPositionPaint() const { return UIManager::Instance().GetMinMaxPositionPaint(); }
