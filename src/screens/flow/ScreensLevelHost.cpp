/*
 * Forwards calls from a level to the screens, so that drawing code depends on the `LevelHost`
 * interface alone. It keeps no state: each call looks up its target through a singleton. Callbacks
 * are moved on to the popup or screen that will run them.
 */
#include "screens/flow/ScreensLevelHost.h"

#include "screens/flow/GameController.h"
#include "screens/ingame/PopupColor.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/manager/UIManager.h"
#include "screens/pictures/ScreenCollection.h"

namespace {

// Dereferenced without a check, so the in-game screen must exist whenever a level calls.
ScreenInGame& InGame() { return *UIManager::Instance().GetScreen<ScreenInGame>(); }

PopupColor& ColorPopup() { return *UIManager::Instance().GetPopup<PopupColor>(); }

}  // namespace

bool ScreensLevelHost::IsPlay() const { return GameController::Instance().IsPlay; }

void ScreensLevelHost::OnDrawStart() { InGame().OnDrawStart(); }

void ScreensLevelHost::ShowColorPanel(const ColorContent& colors, Callback<Color> onChosen) {
    ColorPopup().SetDataColors(colors, std::move(onChosen)).OnShow();
}

void ScreensLevelHost::DisableColorPanel() { ColorPopup().DisablePanel(); }

void ScreensLevelHost::SetActiveButtonConfirmPaint(Callback<> onCompletePaint) {
    InGame().SetActiveButtonConfirmPaint(std::move(onCompletePaint));
}

void ScreensLevelHost::ResetButtonConfirmPaint() { InGame().ResetButtonConfirmPaint(); }

Rect ScreensLevelHost::GetMinMaxPositionPaint() const { return UIManager::Instance().GetMinMaxPositionPaint(); }

void ScreensLevelHost::UpdatePictures(const CollectionItem& item) {
    // The collection screen may be absent, and the update is then dropped.
    if (const auto collection = UIManager::Instance().GetScreen<ScreenCollection>()) collection->UpdatePictures(item);
}
