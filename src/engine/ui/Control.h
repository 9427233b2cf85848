#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// Something that the player works. It is drawn squashed under a press, without touching its object's scale,
// and dimmed while `interactable` is false.
class Control : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    // Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
    // The factor that it is drawn with now.
    float PressScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool interactable = true;
    // Turn it off for one that covers the screen.
    bool squash = true;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool isPressed = false;
    // The real time of the last press or release.
    std::optional<double> changedAt;
};
