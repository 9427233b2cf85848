/*
 * Binds an empty handler to its button on the first frame; the tracking text is read from content
 * but not used.
 */
#include "screens/menus/ButtonSwapMode.h"

#include "engine/ui/Button.h"

void ButtonSwapMode::Describe(Fields& fields) {
    fields.Required("_btn", _btn);
    fields.Optional("_trackingContent", _trackingContent);
}

void ButtonSwapMode::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    _btn->onClick.Add(this, [] {});
}
