/*
 * Derives the group's alpha afresh in each frame from the controller's play time.
 */
#include "beats/stage/BeatPulse.h"

#include "beats/GameController.h"
#include "engine/ui/Canvas.h"

namespace VunkelBeats {

void BeatPulse::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Optional("period", period);
    fields.Optional("offset", offset);
    fields.Optional("fall", fall);
    fields.Optional("low", low);
    fields.Optional("rest", rest);
}

void BeatPulse::OnFrame() {
    const Ref<GameController> controller = GameController::Instance();
    // With the defaults, a play time of 1.6 is 0.1 seconds after a flare: half fallen, eased to
    // 0.75, so alpha 0.25.
    const double sinceFlare = glm::fract((controller->PlayTime() - offset) / period) * period;
    const auto fallen = Clamp01(static_cast<float>(sinceFlare / std::min(fall, period)));
    group->alpha = controller->IsPlaying() ? Lerp(1.0f, low, ApplyEase(Ease::OutQuad, fallen)) : rest;
}

}  // namespace VunkelBeats
