#pragma once

#include <map>
#include <string>
#include <vector>

#include "library/MonoSingleton.h"

namespace MyLib {

class Popup;
class PopupOpener;
class PopupSO;
class SceneTransition;

// The UI that outlives scenes: the overlay of a scene change, and a registry of popups by name.
class SharedUIManager : public MonoSingleton<SharedUIManager> {
public:
    using PopupMap = std::map<std::string, Ref<Popup>>;

    void Describe(Fields& fields) override;
    void Reset() override;

    // Returns at once. A positive duration holds for this change and later ones; any other keeps the last.
    void LoadScene(const std::string& sceneName, float duration);

    // Null for a name that is not registered.
    Popup* GetPopup(const std::string& name) const;
    // Also null while another popup is open, unless this one `IsOverride`.
    Popup* OpenPopup(const std::string& name);
    static Popup* OpenNotificationPopup(const std::string& /*content*/) { return nullptr; }
    static void AddOrUpdatePopup(PopupMap& dictionary, const std::string& key, Popup& popup);

    const PopupMap& PopupDict() const { return _popupDict; }
    // Also registers the popups of `_popups` in it. Throws at a name that is taken.
    void SetPopupDict(PopupMap dictionary);
    static bool PopupActive();
    static void SetPopupActive(bool isActive);
    static bool NotificationActive();
    static void SetNotificationActive(bool isActive);

private:
    void OnCreate() override;

    Ref<SceneTransition> _sceneTransition;
    Ref<PopupOpener> _popupOpener;
    std::vector<AssetRef<PopupSO>> _popups;
    bool _popupActive = false;
    PopupMap _popupDict;
};

}  // namespace MyLib
