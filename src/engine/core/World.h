#pragma once

#include "engine/core/AppSlot.h"
#include "engine/core/Component.h"

// Owns every object, and runs the components' hooks when the application says so.
class World {
public:
    World();
    static World& Current() { return AppSlot<World>(); }

    // The top-level objects: those kept across scenes, then the scene's.
    static std::vector<Object*> Roots();
    // The first active object of that name.
    static Object* Find(std::string_view name);

    // Every T on an active object, in tree order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (Component* component : ActiveComponents()) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    // True from the first `OnQuit` on.
    static bool IsQuitting() { return Current().isQuitting; }
    // Active or not, without the templates.
    static std::size_t ObjectCount();

    // The steps of the application.

    void RunFirstFrames();
    void RunFixedStep();
    void RunFrame();
    void RunDestruction();
    void Pause(bool isPaused);
    // Runs `OnQuit` everywhere, then destroys every object.
    void Quit();
    void ClearScene();
    // Moves the children of a template root into the scene and wakes them together.
    void AddToScene(Object& staged);

private:
    friend class Component;
    friend class Object;

    static std::vector<Component*> ActiveComponents();
    void Enlist(Component& component);
    void RunOnStarted(void (Component::*hook)());

    std::unique_ptr<Object> templates, kept, scene;
    // These two may name disabled and destroyed components until `RunDestruction`, which alone frees memory.
    std::vector<Component*> running, awaitingFirstFrame;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Entity>> graveyard;
    bool isQuitting = false;
};
