#pragma once

#include "engine/core/AppSlot.h"
#include "engine/core/Component.h"

// A component that the whole game reaches through its one instance. It names itself that in `OnCreate`.
template <class T>
class Service : public Component {
public:
    // Throws when there is none.
    static T& Instance() { return *AppSlot<Ref<T>>(); }
    static bool HasInstance() { return static_cast<bool>(AppSlot<Ref<T>>()); }

protected:
    void BecomeInstance() { AppSlot<Ref<T>>() = static_cast<T*>(this); }
};
