/*
 * Polls the slot in every frame and keeps no copy of its state, so it needs no events from it.
 * Light and shade move towards their targets in small steps, while the badge switches at once.
 */
#include "beats/stage/SlotLook.h"

#include "beats/GameController.h"
#include "beats/stage/VunkelPosition.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace VunkelBeats {

namespace {

constexpr float FadeSeconds = 0.15f;

// One step of a linear fade: a frame of 0.03 seconds moves the level by 0.2, and the clamp stops
// it at 0 or 1.
float Faded(float level, bool isUp) { return Clamp01(level + (isUp ? 1 : -1) * Time::Delta() / FadeSeconds); }

}  // namespace

void SlotLook::Describe(Fields& fields) {
    fields.Required("slot", slot);
    fields.Required("light", light);
    fields.Required("figure", figure);
    fields.Required("mutedColor", mutedColor);
    fields.Required("waitBadge", waitBadge);
    fields.Required("waitLabel", waitLabel);
}

void SlotLook::OnFrame() {
    const bool isHeard = slot->PlayingLoop() && !slot->IsMuted();
    light->alpha = Faded(light->alpha, isHeard || slot->IsAwake());
    shade = Faded(shade, slot->IsMuted());
    figure->color = Lerp(Color::White(), mutedColor, shade);
    ShowWait();
}

void SlotLook::ShowWait() {
    const Ref<GameController> controller = GameController::Instance();
    const bool isWaiting = controller->IsPlaying() && slot->Character() && !slot->PlayingLoop();
    waitBadge->SetActive(isWaiting);
    if (!isWaiting) return;
    // A Half character can join twice per turn. With a turn of 8 seconds and a play time of 9, its
    // period is 4 and 3 seconds are left. Rounding up keeps the label from showing 0.
    const double period = controller->PlayTimePerTurn() / (slot->Character()->SoundType == EnumSoundType::Half ? 2 : 1);
    const double left = period - std::fmod(controller->PlayTime(), period);
    waitLabel->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

}  // namespace VunkelBeats
