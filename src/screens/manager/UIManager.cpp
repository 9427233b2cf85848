/*
 * Registers the scene's screens and popups by type name on creation, initialises them, and on the
 * first frame picks what to show. The lookups in the header rely on `GetName` and `TypeName`
 * giving the same string for a type. It also keeps the saved flag for the paint tutorial.
 */
#include "screens/manager/UIManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "library/PrefManager.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/ingame/PopupPaintTUT.h"
#include "screens/menus/SceneSelectMode.h"

namespace {

// Changing this key would lose the flag that players have saved.
constexpr const char* DrawTutorialKey = "DrawTUT";

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields.Optional("arrScreens", arrScreens);
    fields.Optional("arrPopups", arrPopups);
    fields.Optional("minPos", minPos);
    fields.Optional("maxPos", maxPos);
    fields.Optional("UIHide", UIHide);
    fields.Optional("rectTransform", rectTransform);
    fields.Optional("cornors", cornors);
    fields.Optional("IsFirstTimeLoadGame", IsFirstTimeLoadGame);
}

void UIManager::OnCreate() {
    MonoSingleton::OnCreate();
    OnInit();
}

void UIManager::OnFirstFrame() {
    // The lookup comes first, so a scene without the theme picker does not even ask for a
    // requested level.
    if (GetScreen<SceneSelectMode>() && !GameController::StartRequestedLevel()) ShowScreen<SceneSelectMode>();
}

void UIManager::OnInit() {
    for (const Ref<ScreenBase>& screen : arrScreens) {
        const std::string name = screen->GetName();
        // On a duplicate name the first screen stays registered; the second is still initialised
        // below, but cannot be looked up.
        const bool isNew = dicScreens.try_emplace(name, screen).second;
        if (!isNew) Log::Error("Invalid screen name {} of gameObject {}", name, screen->GetObject().name);
    }
    // A second pass, so that a screen's `OnInit` can already find the other screens. Popups are
    // not registered yet at this point.
    for (const Ref<ScreenBase>& screen : arrScreens) screen->OnInit();

    for (const Ref<PopupBase>& popup : arrPopups) dicPopups.try_emplace(popup->GetName(), popup);
    for (const Ref<PopupBase>& popup : arrPopups) popup->OnInit();
}

void UIManager::ShowDrawTUT(const Callback<>& action) {
    if (_drawTUT()) return action();
    ShowPopup<PopupPaintTUT>()->Hide(action);
    SetDrawTUT(true);
}

bool UIManager::_drawTUT() { return MyLib::PrefManager::GetBool(DrawTutorialKey); }
void UIManager::SetDrawTUT(bool isShown) { MyLib::PrefManager::SetBool(DrawTutorialKey, isShown); }

Rect UIManager::GetMinMaxPositionPaint() const { return {Vec2(minPos->Position()), Vec2(maxPos->Position())}; }

void UIManager::OnHideUI() {
    // `isHide` is the state to apply next: it starts false, so the first call deactivates the
    // objects and the second activates them.
    for (const Ref<Object>& object : UIHide) object->SetActive(isHide);
    isHide = !isHide;
}

void UIManager::OnRelease() {
    for (const Ref<ScreenBase>& screen : arrScreens) screen->OnRelease();
}

void UIManager::OnHideCollap() { Screens::ShrinkBannerZone(); }
