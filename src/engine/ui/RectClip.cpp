/*
 * Enters the component in the registry as its object's clip from creation until destruction, even
 * while disabled.
 */
#include "engine/ui/RectClip.h"

#include "engine/ui/UiRegistry.h"

void RectClip::OnCreate() {
    UiRegistry::Current().ChangeRoles(GetObject(), [this](UiRoles& roles) { roles.clip = this; });
}

void RectClip::OnDestroy() {
    UiRegistry::Current().ChangeRoles(GetObject(), [](UiRoles& roles) { roles.clip = nullptr; });
}
