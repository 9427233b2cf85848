/*
 * Walks the object trees to answer queries, and runs the hooks from lists of components. A
 * component enters the lists through `Enlist`, gets its first frame, and from then on its steps
 * and frames. One that is disabled or destroyed stays listed but is passed over until
 * `RunDestruction` sweeps it out.
 */
#include "engine/core/World.h"

namespace {

template <class Visit>
void ForEachActive(Object& object, const Visit& visit) {
    if (!object.IsActiveInTree()) return;
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachActive(object.Child(i), visit);
}

void DestroyChildren(Object& root) {
    // The hooks may make new objects.
    while (root.ChildCount() > 0) root.Child(0).DestroyNow();
}

}  // namespace

World::World() : templates(new Object("Templates")), kept(new Object("Kept")), scene(new Object("Scene")) {
    kept->isActiveInTree = scene->isActiveInTree = true;
}

std::vector<Object*> World::Roots() {
    std::vector<Object*> roots = Current().kept->Children();
    for (Object* root : Current().scene->Children()) roots.push_back(root);
    return roots;
}

Object* World::Find(std::string_view name) {
    Object* found = nullptr;
    for (Object* root : Roots()) {
        ForEachActive(*root, [&](Object& object) {
            // The walk goes on after a match, so the test of `found` is what keeps the first.
            if (!found && object.name == name) found = &object;
        });
    }
    return found;
}

std::vector<Component*> World::ActiveComponents() {
    std::vector<Component*> all;
    for (Object* root : Roots()) {
        ForEachActive(*root, [&all](Object& object) {
            for (const auto& component : object.components) all.push_back(component.get());
        });
    }
    return all;
}

std::size_t World::ObjectCount() {
    std::size_t count = 0;
    for (Object* root : Roots()) root->ForEach([&count](Object&) { ++count; });
    return count;
}

void World::Enlist(Component& component) {
    // A component disabled and enabled again before the sweep is still listed; a second entry
    // would run its hooks twice a frame.
    if (!std::exchange(component.isListed, true)) running.push_back(&component);
    if (!component.hadFirstFrame) awaitingFirstFrame.push_back(&component);
}

void World::RunFirstFrames() {
    // By index, since the hooks may enable more components.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = awaitingFirstFrame[i];
        // One that is disabled by now keeps its flag unset and gets its first frame after it is
        // enlisted again. The flag is set before the hook, so a second entry for the same
        // component does nothing.
        if (!component->isRunning || std::exchange(component->hadFirstFrame, true)) continue;
        Guarded(component, [component] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void World::RunOnStarted(void (Component::*hook)()) {
    // The count is taken beforehand, so what a hook enables waits for the next round. The list may
    // move in memory as it grows, hence the index.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Component* component = running[i];
        if (component->isRunning && component->hadFirstFrame) Guarded(component, [=] { (component->*hook)(); });
    }
}

void World::RunFixedStep() { RunOnStarted(&Component::OnFixedStep); }
void World::RunFrame() { RunOnStarted(&Component::OnFrame); }

void World::RunDestruction() {
    // Destroying may doom more objects, so each batch is taken out whole and the loop goes on
    // until none come.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
    std::erase_if(awaitingFirstFrame, [](Component* component) { return !component->isRunning; });
    std::erase_if(running, [](Component* component) {
        component->isListed = component->isRunning;
        return !component->isListed;
    });
    // Last, since the lists swept above hold plain pointers to what is freed here.
    graveyard.clear();
}

void World::Pause(bool isPaused) {
    for (Component* component : ActiveComponents()) {
        // An earlier hook in this loop may have destroyed it.
        if (component->IsAlive()) Guarded(component, [=] { component->OnPause(isPaused); });
    }
}

void World::Quit() {
    isQuitting = true;
    for (Component* component : ActiveComponents()) {
        if (component->IsAlive()) Guarded(component, [=] { component->OnQuit(); });
    }
    ClearScene();
    DestroyChildren(*kept);
    DestroyChildren(*templates);
    RunDestruction();
}

void World::ClearScene() { DestroyChildren(*scene); }

void World::AddToScene(Object& staged) {
    std::vector<Component*> changed;
    for (Object* object : staged.Children()) {
        object->MoveUnder(*scene);
        object->CollectActivityChanges(changed);
    }
    staged.DestroyNow();
    // Only after every child has moved, so that no component is synced while part of the template
    // is still outside the scene.
    for (Component* component : changed) component->Sync();
}
