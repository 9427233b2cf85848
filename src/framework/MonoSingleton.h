#pragma once

#include "engine/core/LogLine.h"
#include "engine/core/Names.h"
#include "engine/core/World.h"

// The base of a scene's managers, each reached as `T::Instance()`.
// - The T created last is the instance. A second T takes the place of the first, and both stay.
// - A lookup whose instance is gone takes the scene's first active T. With none it makes a temporary one, which is a
//   set-up fault: the game goes on, and a test or a drive fails unless it expects it.
// - At quit the instance is forgotten; a lookup after that looks again, and may make a new one.
template <class T>
class MonoSingleton : public Component {
public:
    // Where the cached one is gone, the scene's T or else a new one, which is initiated here.
    static T& Instance() {
        Ref<T>& instance = AppSlot<Slot>().m_Instance;
        if (instance) return *instance;
        instance = World::FindFirst<T>();
        if (!instance) {
            Log::SetUpFault("No instance of " + TypeName<T>() + ", a temporary one is created.");
            instance = Object::Create("Temp Instance of " + TypeName<T>()).template Add<T>();
            if (!instance) Log::Write(LogLevel::Error, "Problem during the creation of " + TypeName<T>());
        }
        static_cast<MonoSingleton&>(*instance).Initiate();
        return *instance;
    }

    // Runs at creation, and also at a lookup that comes before that: it must bear running twice.
    virtual void Initiate() {}

protected:
    void OnCreate() override {
        AppSlot<Slot>().m_Instance = static_cast<T*>(this);
        Guarded(this, [this] { Initiate(); });
    }
    void OnQuit() override { AppSlot<Slot>().m_Instance = nullptr; }

private:
    struct Slot {
        Ref<T> m_Instance;
    };
};
