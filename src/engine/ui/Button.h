#pragma once

#include "engine/assets/ActionList.h"
#include "engine/ui/PointerEvents.h"

// Clicks, while it is enabled and interactable. It shrinks a little under a press, without touching its object's scale.
class Button : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    // Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;

    CallbackList<> onClick;
    // Bound in content, and run before `onClick`.
    ActionList actions;
    bool interactable = true;
};
