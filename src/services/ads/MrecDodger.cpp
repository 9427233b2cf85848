#include "services/ads/MrecDodger.h"

#include "engine/assets/Fields.h"
#include "engine/core/Pointer.h"
#include "engine/tween/Tweens.h"
#include "services/ads/MrecBannerController.h"

namespace {

constexpr float StepSeconds = 0.2f;

}  // namespace

void MrecDodger::Describe(Fields& fields) { fields.Required("clearance", clearance); }

void MrecDodger::OnCreate() { restY = GetObject().AnchoredPosition().y; }

void MrecDodger::OnEnable() {
    step.Kill();
    targetY = WantedY();
    GetObject().SetAnchoredPosition({GetObject().AnchoredPosition().x, targetY});
}

void MrecDodger::OnFrame() {
    // The first touch on a level closes the zone, and a button that then left the finger would lose its tap.
    if (Pointer::IsHeld() || WantedY() == targetY) return;
    step.Kill();
    targetY = WantedY();
    step = Tweens::AnchoredMoveY(GetObject(), targetY, StepSeconds).SetClock(Clock::Real);
}

float MrecDodger::WantedY() const {
    const std::optional<float> top = MrecBannerController::I().MrecTop();
    if (!top) return restY;
    const float anchorHeight = GetObject().Anchors().min.y * GetObject().Parent()->Size().y;
    return std::max(restY, *top + clearance - anchorHeight);
}
