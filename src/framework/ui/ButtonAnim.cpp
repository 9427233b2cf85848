/*
 * Starts the object at scale 0, then drives its scale with a two-step bounce: a large one after a
 * delay, and a smaller one at a click.
 */
#include "framework/ui/ButtonAnim.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float PopDelay = 0.25f, PopScale = 1.2f, PopSeconds = 0.5f;
constexpr float ClickScale = 1.1f, ClickSeconds = 0.25f;

}  // namespace

void ButtonAnim::Describe(Fields& fields) { fields.Optional("curve", curve); }

void ButtonAnim::OnCreate() { GetObject().SetLocalScale(0); }

void ButtonAnim::OnFirstFrame() {
    Tweens::DelayedCall(PopDelay, Clock::Real, {this, [this] { Bounce(PopScale, PopSeconds); }});
}

void ButtonAnim::OnPointerClick(const PointerEvent&) {
    Tweens::Kill(*this);
    Bounce(ClickScale, ClickSeconds);
}

void ButtonAnim::Bounce(float peakScale, float seconds) {
    Object& object = GetObject();
    // The steps run in turn: a click takes 0.25 s up to 1.1 and 0.125 s back to 1.
    Sequence(object).Append(Tweens::Scale(object, peakScale, seconds)).Append(Tweens::Scale(object, 1, seconds / 2));
}
