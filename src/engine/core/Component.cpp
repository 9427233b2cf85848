/*
 * Brings a component's hooks in line with its state: a caller changes a flag, and `Sync` compares
 * the outcome with what ran before and calls the hooks that are due. Flags are swapped before
 * their hook runs, so a hook that leads back here does not run twice. `DestroyNow` disables first,
 * then runs the destroy hook, then hands the component to the world's graveyard.
 */
#include "engine/core/Component.h"

#include "engine/core/AppSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/World.h"

std::string Component::Path() const { return object->Path() + " (" + TypeName(typeid(*this)) + ")"; }

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (isCreated) Sync();
}

void Component::Sync() {
    if (IsAlive() && object->IsActiveInTree() && !std::exchange(isCreated, true)) Guarded(this, [this] { OnCreate(); });

    // Worked out after `OnCreate`, which may itself disable the component or deactivate the
    // object.
    const bool shouldRun = IsAlive() && isEnabled && object->IsActiveInTree();
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) World::Current().Enlist(*this);
    Guarded(this, [this, shouldRun] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHook() {
    if (!isCreated || std::exchange(hadDestroyHook, true)) return;
    // Destroyed from a hook of a neighbour, before its own turn to be disabled came.
    Sync();
    Guarded(this, [this] { OnDestroy(); });
}

void Component::DestroyNow() {
    SetEnabled(false);
    RunDestroyHook();
    // The destroy hook may already have destroyed this component, or its whole object.
    if (!IsAlive()) return;
    Expire();
    auto& listed = object->components;
    const auto place = std::ranges::find(listed, this, &std::unique_ptr<Component>::get);
    World::Current().graveyard.push_back(std::move(*place));
    listed.erase(place);
}

RoutineHandle Component::Start(Routine routine) {
    if (!object->IsActiveInTree()) {
        Log::Warning("A routine cannot start on the inactive {}", Path());
        return {};
    }
    hasRoutines = true;
    return AppSlot<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) AppSlot<Routines>().StopAll(*this);
}
