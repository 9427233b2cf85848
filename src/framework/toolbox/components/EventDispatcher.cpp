/*
 * Keeps one event bus for the app and forwards behaviours' calls to it. The first dispatcher
 * created puts itself in an app slot, and asking for the instance creates one if the slot is
 * empty. Destroying the registered one drops its listeners and empties the slot.
 */
#include "framework/toolbox/components/EventDispatcher.h"

#include "engine/core/AppSlot.h"

namespace {

struct DispatcherSlot {
    Ref<EventDispatcher> s_instance;
};

Ref<EventDispatcher>& Registered() { return AppSlot<DispatcherSlot>().s_instance; }

}  // namespace

EventDispatcher& EventDispatcher::Instance() {
    return HasInstance() ? *Registered() : Object::Create("Singleton - EventDispatcher").Add<EventDispatcher>();
}

bool EventDispatcher::HasInstance() { return static_cast<bool>(Registered()); }

void EventDispatcher::OnCreate() {
    // Returns before registering, so the first dispatcher stays in place with its listeners.
    if (HasInstance()) return GetObject().Destroy();
    Registered() = this;
}

void EventDispatcher::OnDestroy() {
    // A surplus dispatcher is destroyed too, and must not empty the slot that the first one holds.
    if (Registered() != this) return;
    ClearAllListener();
    Registered() = nullptr;
}

void EventDispatcherExtension::RegisterListener(const Component& listener, EventID eventID,
                                                std::function<void(const std::any&)> callback) {
    EventDispatcher::Instance().RegisterListener(eventID, {&listener, std::move(callback)});
}

void EventDispatcherExtension::PostEvent(const Component& /*sender*/, EventID eventID, const std::any& param) {
    EventDispatcher::Instance().PostEvent(eventID, param);
}
