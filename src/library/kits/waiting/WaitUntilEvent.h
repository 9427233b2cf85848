#pragma once

#include <string_view>
#include <tuple>

#include "engine/assets/Fields.h"

namespace MyLib {

// What a routine can `co_await` until an event has fired once.
class WaitUntilEventBase : public Entity {
public:
    bool IsCompleted() const { return isCompleted; }
    bool keepWaiting() const { return !isCompleted; }

    // The wait object must outlive the waits that these two make.
    operator Wait() const;
    Routine AsEnumerator() const;

protected:
    explicit WaitUntilEventBase(const Entity& target) : target(target) {}
    void CompleteAndRemoveEventHandler();
    virtual void RemoveEventHandler() = 0;

    // The owner of the event.
    Ref<const Entity> target;

private:
    bool isCompleted = false;
};

// Waits for the event that a component or an asset names so in its `Describe`, and keeps its arguments:
//
//     WaitUntilEvent<float> change(*slider, "onValueChanged");
//     co_await change;
template <class... Args>
class WaitUntilEvent final : public WaitUntilEventBase {
public:
    // Throws when the target has no event of that name, or one with other arguments.
    template <std::derived_from<Entity> Target>
    WaitUntilEvent(Target& target, std::string_view eventName, ::Callback<Args...> callback = nullptr)
        : WaitUntilEventBase(target),
          eventInfo(Fields::Of(target).template FindEvent<Args...>(eventName)),
          _callback(std::move(callback)) {
        eventInfo.Add(eventDelegate);
    }
    ~WaitUntilEvent() override { RemoveEventHandler(); }

    std::tuple<std::decay_t<Args>...> Result;

private:
    void Callback(Args... args) {
        const Ref<const Entity> self = this;
        _callback(args...);
        // The callback may have destroyed this very object.
        if (!self) return;
        Result = std::tuple(args...);
        CompleteAndRemoveEventHandler();
    }
    void RemoveEventHandler() override {
        if (target) eventInfo.Remove(eventDelegate);
    }

    CallbackList<Args...>& eventInfo;
    ::Callback<Args...> eventDelegate{this, &WaitUntilEvent::Callback};
    ::Callback<Args...> _callback;
};

}  // namespace MyLib
