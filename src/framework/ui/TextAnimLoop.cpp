/*
 * Runs a routine that shows a string, waits `interval` in game time and moves on to the next.
 */
#include "framework/ui/TextAnimLoop.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

void TextAnimLoop::Describe(Fields& fields) {
    fields.Required("tmp", tmp);
    fields.Optional("interval", interval);
    fields.Optional("textOrder", textOrder);
}

Routine TextAnimLoop::Loop() {
    // Without strings there is nothing to index, and the modulo would divide by zero.
    if (textOrder.empty()) co_return;
    for (std::size_t i = 0;; i = (i + 1) % textOrder.size()) {
        tmp->SetText(textOrder[i]);
        co_await GameSeconds(interval);
    }
}
