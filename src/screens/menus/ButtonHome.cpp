/*
 * Binds a click that changes to the home scene and then plays the click, asks for an interstitial
 * and logs. The scene is requested first, so the change does not depend on the outcome of the ad.
 */
#include "screens/menus/ButtonHome.h"

#include "engine/ui/Button.h"
#include "library/scenes/SharedUIManager.h"
#include "screens/SceneNames.h"
#include "screens/Screens.h"

void ButtonHome::Describe(Fields& fields) {
    fields.Required("_btn", _btn);
    fields.Required("_trackingContent", _trackingContent);
}

void ButtonHome::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    SetOnClick_Btn();
}

void ButtonHome::SetOnClick_Btn() { _btn->onClick.Add(this, &ButtonHome::OnClick_Home); }

void ButtonHome::OnClick_Home() {
    MyLib::SharedUIManager::Instance()->LoadScene(SceneNames::Home, 0);
    Screens::PlayClick();
    Screens::AskInterstitial(_trackingContent);
    Screens::LogClick(_trackingContent);
}
