#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/LogLine.h"
#include "engine/core/World.h"
#include "library/MyMonoBehaviour.h"

namespace MyLib {

// The base of a component of which there is one at most, reached as `T::Instance()`.
// - The first T to wake is the instance, or the one that a lookup found or made before that.
// - A second T logs a warning and destroys its own object at once, while it wakes.
// - A lookup whose instance is gone takes the scene's first T. With none it makes a temporary one, with a warning:
//   some kits are made only so.
// - Once the application quits there is none, and no lookup finds or makes one.
template <class T>
class MonoSingleton : public MyMonoBehaviour {
public:
    // Found or made on demand. Empty once the application quits.
    static Ref<T> Instance() {
        Slot& slot = AppSlot<Slot>();
        if (slot._instance || slot._shuttingDown || World::IsQuitting()) return slot._instance;
        slot._instance = World::FindFirst<T>();
        if (!slot._instance) {
            Log::Write(LogLevel::Warning, "No instance of " + TypeName<T>() + ", a temporary one is created.");
            slot._instance = Object::Create("Temp Instance of " + TypeName<T>()).template Add<T>();
        }
        return slot._instance;
    }

    void Describe(Fields& fields) override { fields.Optional("_isPersistent", _isPersistent); }

protected:
    // An override calls this first, and goes on only if `IsAlive`: a duplicate is gone by then.
    void OnCreate() override {
        Ref<T>& instance = AppSlot<Slot>()._instance;
        if (instance && instance.Get() != this) {
            Log::Write(LogLevel::Warning,
                       "Another instance of " + TypeName(typeid(*this)) + " is already exist! Destroying self...");
            return GetObject().DestroyNow();
        }
        // A lookup may have found it before it woke, and it must be kept all the same.
        instance = static_cast<T*>(this);
        if (_isPersistent) GetObject().KeepAcrossScenes();
    }
    void OnDestroy() override {
        Ref<T>& instance = AppSlot<Slot>()._instance;
        if (instance.Get() == this) instance = nullptr;
    }

private:
    struct Slot {
        Ref<T> _instance;
        bool _shuttingDown = false;
    };

    void OnQuit() final { AppSlot<Slot>() = {nullptr, true}; }

    bool _isPersistent = false;
};

}  // namespace MyLib
