/*
 * Switches between the home screen, the game screen and the popups that end a round. Play hides
 * home and shows the game; the way back from a win or a loss goes through one shared helper.
 */
#include "screens/spare/SimpleScreens.h"

#include "screens/ingame/ScreenInGame.h"
#include "screens/manager/UIManager.h"

namespace {

// The popup and the game screen are both hidden before home is shown, so neither stays open over
// it.
void GoHomeFrom(PopupBase& popup) {
    popup.OnHide();
    UIManager::Instance().HideScreen<ScreenInGame>();
    UIManager::Instance().ShowScreen<ScreenHome>();
}

}  // namespace

void ScreenHome::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Action("OnBtnPlayClick", {this, &ScreenHome::OnBtnPlayClick});
}

void ScreenHome::OnBtnPlayClick() {
    OnHide();
    UIManager::Instance().ShowScreen<ScreenInGame>();
}

void PopupWin::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Action("OnBtnNextClick", {this, &PopupWin::OnBtnNextClick});
}

void PopupWin::OnBtnNextClick() { GoHomeFrom(*this); }

void PopupLose::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Action("OnBtnReplayClick", {this, &PopupLose::OnBtnReplayClick});
    fields.Action("OnBtnHomeClick", {this, &PopupLose::OnBtnHomeClick});
}

void PopupLose::OnBtnHomeClick() { GoHomeFrom(*this); }
