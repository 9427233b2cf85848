/*
 * Tweens the object's local height, over a fixed time, to a random target between two bounds.
 */
#include "screens/loading/PenDropEffect.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int LowestY = -525, HighestY = -325;
constexpr float FallSeconds = 5.8f;

}  // namespace

void PenDropEffect::PlayAnimation() {
    Tweens::LocalMoveY(GetObject(), static_cast<float>(Random::Range(LowestY, HighestY)), FallSeconds);
}
