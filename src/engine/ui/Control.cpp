/*
 * Tracks the press on a control and works out the scale to draw it with. The pointer events only
 * note the state and the real time, and `PressScale` computes the rest when asked, so no update
 * per frame is needed.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRegistry.h"

namespace {

constexpr float SquashDepth = 0.09f;
constexpr float SquashSeconds = 0.05f, SpringSeconds = 0.35f;
constexpr float SpringSwings = 1.25f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("squash", squash);
}

// Walks from its own object to the root, and one enabled group that is not interactable is enough
// to refuse. A disabled group has no say.
bool Control::IsInteractable() const {
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

float Control::PressScale() const {
    if (!squash || !changedAt) return 1;
    const auto elapsed = static_cast<float>(Time::Now(Clock::Real) - *changedAt);
    if (isPressed) return 1 - SquashDepth * Clamp01(elapsed / SquashSeconds);
    const float t = Clamp01(elapsed / SpringSeconds);
    // A fading cosine, which starts at the full depth of 0.91 and ends at exactly 1. It overshoots
    // on the way: at t = 0.4 the cosine is -1, which gives about 1.03.
    return 1 - SquashDepth * (1 - t) * (1 - t) * std::cos(2 * Pi * SpringSwings * t);
}

void Control::OnPointerDown(const PointerEvent&) {
    isPressed = IsInteractable();
    // A refused press also clears the time, so the control is drawn at its plain size.
    changedAt = isPressed ? std::optional(Time::Now(Clock::Real)) : std::nullopt;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without an accepted press must not start the spring.
    if (std::exchange(isPressed, false)) changedAt = Time::Now(Clock::Real);
}

void Control::OnCreate() {
    UiRegistry::Current().ChangeRoles(GetObject(), [this](UiRoles& roles) { roles.controls.push_back(this); });
}

void Control::OnDisable() {
    // Forgets a press in progress, so that the control does not come back squashed or springing.
    isPressed = false;
    changedAt.reset();
}

void Control::OnDestroy() {
    UiRegistry::Current().ChangeRoles(GetObject(), [this](UiRoles& roles) { std::erase(roles.controls, this); });
}
