#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Fields;

// A behaviour of an object. Its hooks run only while the object is active.
class Component : public Entity {
public:
    // Names the fields that content sets, that a copy takes over and that the driver can reach.
    virtual void Describe(Fields&) {}

    Object& GetObject() const { return *object; }
    std::string Path() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return isRunning; }
    // Takes this one component off its object.
    void DestroyNow();

    // Runs the routine up to its first wait. It stops when the object is deactivated, and on an inactive object
    // it does not start.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

protected:
    // Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first `OnFixedStep` or `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    // Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    // Runs the hooks that the object's activity and `isEnabled` call for.
    void Sync();
    void RunDestroyHook();

    Object* object = nullptr;
    bool isEnabled = true, isCreated = false, isRunning = false;
    bool hadFirstFrame = false, hadDestroyHook = false;
    bool isListed = false, hasRoutines = false;
};
