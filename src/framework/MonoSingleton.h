#pragma once

#include "engine/core/LogLine.h"
#include "engine/core/Names.h"
#include "engine/core/World.h"

// The base of a scene's managers. The T that was created last is the instance.
template <class T>
class MonoSingleton : public Component {
public:
    // Where the cached one is gone, the scene's T or else a new one, which is initiated here.
    static T& Instance() {
        Ref<T>& instance = AppSlot<Slot>().m_Instance;
        if (instance) return *instance;
        instance = World::FindFirst<T>();
        if (!instance) {
            Log::Write(LogLevel::Warning, "No instance of " + TypeName<T>() + ", a temporary one is created.");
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
