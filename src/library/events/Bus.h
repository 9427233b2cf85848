#pragma once

#include "engine/core/AppSlot.h"
#include "engine/core/Callback.h"

namespace MyLib {

// Marks a type as an event of a `Bus`.
struct IEvent {};

struct GameOverEvent : IEvent {};

// The application's one event for each type T.
template <std::derived_from<IEvent> T>
class Bus {
public:
    using Event = Callback<T>;

    static CallbackList<T>& OnEvent() { return AppSlot<Listeners>(); }
    static void Raise(T evt) { OnEvent().Raise(evt); }

private:
    struct Listeners : CallbackList<T> {};
};

}  // namespace MyLib
