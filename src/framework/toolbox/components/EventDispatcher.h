#pragma once

#include <any>
#include <map>

#include "engine/core/Component.h"

enum class EventID { None, RefeshTopping };

// An event bus by `EventID`. A second one destroys its own object.
class EventDispatcher : public Component {
public:
    using Listener = Callback<const std::any&>;

    // Made on demand.
    static EventDispatcher& Instance();
    static bool HasInstance();

    void RegisterListener(EventID eventID, Listener callback) { _listeners[eventID].Add(std::move(callback)); }
    void RemoveListener(EventID eventID, const Listener& callback) { _listeners[eventID].Remove(callback); }
    void PostEvent(EventID eventID, const std::any& param = {}) { _listeners[eventID].Raise(param); }
    void ClearAllListener() { _listeners.clear(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::map<EventID, CallbackList<const std::any&>> _listeners;
};

// The instance's operations, as a behaviour calls them.
namespace EventDispatcherExtension {

void RegisterListener(const Component& listener, EventID eventID, std::function<void(const std::any&)> callback);
void PostEvent(const Component& sender, EventID eventID, const std::any& param = {});

}  // namespace EventDispatcherExtension
