/*
 * Keeps a registry of popups by name and passes scene changes on to a `SceneTransition`. Creation
 * first makes sure that both helper components exist and then fills the registry from `_popups`,
 * so the other methods use the helpers without a check. Opening looks the name up, raises a flag
 * that holds back further popups, and puts the opened popup in the registry in place of what was
 * there. The notification flag is kept apart from the instance, in an `AppSlot`.
 */
#include "library/scenes/SharedUIManager.h"

#include <fmt/core.h>

#include "library/popups/Popup.h"
#include "library/popups/PopupOpener.h"
#include "library/popups/PopupSO.h"
#include "library/scenes/SceneTransition.h"

namespace MyLib {

namespace {

struct Notification {
    bool _notificationActive = false;
};

template <class T>
T& GetOrAdd(Object& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}

}  // namespace

void SharedUIManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields.Optional("_sceneTransition", _sceneTransition);
    fields.Optional("_popupOpener", _popupOpener);
    fields.Optional("_popups", _popups);
}

void SharedUIManager::Reset() {
    MonoSingleton::Reset();
    _sceneTransition = GetObject().Get<SceneTransition>();
    _popupOpener = GetObject().Get<PopupOpener>();
}

void SharedUIManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The base's `OnCreate` can leave this object not alive; it then gets no helpers and no
    // registry.
    if (!IsAlive()) return;
    if (!_sceneTransition) _sceneTransition = GetOrAdd<SceneTransition>(GetObject());
    if (!_popupOpener) _popupOpener = GetOrAdd<PopupOpener>(GetObject());
    SetPopupDict({});
}

void SharedUIManager::LoadScene(const std::string& sceneName, float duration) {
    _sceneTransition->PerformTransitionAnim(sceneName, duration);
}

Popup* SharedUIManager::GetPopup(const std::string& name) const {
    const auto found = _popupDict.find(name);
    return found == _popupDict.end() ? nullptr : found->second.Get();
}

Popup* SharedUIManager::OpenPopup(const std::string& name) {
    Popup* popup = GetPopup(name);
    if (!popup || (_popupActive && !popup->IsOverride)) return nullptr;
    _popupActive = true;
    // The flag is raised before the opener runs, and comes down only through this callback or
    // `SetPopupActive`.
    Popup& opened = _popupOpener->OpenPopupObj(*popup, nullptr, {this, [this] { _popupActive = false; }});
    // From here on `GetPopup` answers with the opened popup, and the next `OpenPopup` of this name
    // hands that one to the opener.
    AddOrUpdatePopup(_popupDict, name, opened);
    return &opened;
}

void SharedUIManager::AddOrUpdatePopup(PopupMap& dictionary, const std::string& key, Popup& popup) {
    dictionary[key] = popup;
}

void SharedUIManager::SetPopupDict(PopupMap dictionary) {
    _popupDict = std::move(dictionary);
    for (const AssetRef<PopupSO>& asset : _popups) {
        // `try_emplace` leaves an existing entry alone, so a name from the passed dictionary
        // counts as taken just like one listed twice in `_popups`.
        const bool isNew = _popupDict.try_emplace(asset->Name, asset->Popup.Require<Popup>()).second;
        if (!isNew) throw ContentError(fmt::format("two popups are named \"{}\"", asset->Name));
    }
}

bool SharedUIManager::PopupActive() { return Instance()->_popupActive; }
void SharedUIManager::SetPopupActive(bool isActive) { Instance()->_popupActive = isActive; }

bool SharedUIManager::NotificationActive() { return AppSlot<Notification>()._notificationActive; }
void SharedUIManager::SetNotificationActive(bool isActive) { AppSlot<Notification>()._notificationActive = isActive; }

}  // namespace MyLib
