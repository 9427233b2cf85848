#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace {

constexpr float Overshoot = 1.70158f;

float InBack(float t) { return t * t * ((Overshoot + 1) * t - Overshoot); }

// A fall and three ever lower hops, all arcs of one parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    if (x < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // A single flash is one even sweep from start to end.
        case Ease::Flash:
        case Ease::Linear: break;
    }
    return t;
}
