#pragma once

#include "engine/assets/ActionList.h"
#include "engine/ui/Control.h"

// Clicks, while it is enabled and interactable.
class Button : public Control {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    // A click runs these three in this order. The first is for toggles, and the second is bound in content.
    CallbackList<> beforeClick;
    ActionList actions;
    CallbackList<> onClick;
};
