/*
 * Finds the keys on either side of a time by binary search, which needs them sorted, and blends
 * between them.
 */
#include "engine/render/Gradient.h"

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    // This is the first key strictly later than `time`, so the divisor below is above zero even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& last = *std::prev(next);
    return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}
