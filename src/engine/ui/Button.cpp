/*
 * Passes a click on to the button's three lists, asking at the click itself whether it is
 * interactable.
 */
#include "engine/ui/Button.h"

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("actions", actions);
    fields.Event("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    beforeClick.Raise();
    actions.Invoke();
    onClick.Raise();
}
