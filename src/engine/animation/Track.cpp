/*
 * Reads keyframe tracks from JSON and samples them at a time. ParseValue fills a track in time
 * order, and At and LastKeyed depend on that order, since both find their key by binary search.
 * The templates are defined here, so only the types instantiated at the end can be used elsewhere.
 */
#include "engine/animation/Track.h"

#include <array>

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/tween/Ease.h"

namespace {

// In the order of the members of Curve, because ParseCurve casts the index found here to the
// enumeration: "in" is at 2, which is Curve::In.
constexpr std::array<std::string_view, 6> CurveNames = {"smooth", "linear", "in", "out", "back", "step"};

Curve ParseCurve(const Json& json) {
    const auto found = std::ranges::find(CurveNames, json.AsString());
    if (found == CurveNames.end()) throw ContentError(json.Dump() + " is not a curve");
    return static_cast<Curve>(found - CurveNames.begin());
}

float Progress(Curve curve, float t) {
    switch (curve) {
        case Curve::Smooth: return ApplyEase(Ease::InOutSine, t);
        case Curve::In: return ApplyEase(Ease::InQuad, t);
        case Curve::Out: return ApplyEase(Ease::OutQuad, t);
        case Curve::Back: return ApplyEase(Ease::OutBack, t);
        // Holds the earlier value for the whole span; the jump comes when the next key's time is
        // reached.
        case Curve::Step: return 0;
        case Curve::Linear: break;
    }
    return t;
}

template <class T>
typename Track<T>::Key ParseKey(const Json::Array& items) {
    constexpr bool isPair = std::same_as<T, Vec2>;
    // A pair takes three numbers, so [1, 0, -6] has no curve and becomes Smooth, while a fourth
    // item is read as the curve.
    constexpr std::size_t numbers = isPair ? 3 : 2;
    if (items.size() != numbers && items.size() != numbers + 1) {
        throw ContentError(isPair ? "expected a time and two values" : "expected a time and a value");
    }
    T value(items[1].AsFloat());
    if constexpr (isPair) value.y = items[2].AsFloat();
    return {items[0].AsFloat(), value, items.size() > numbers ? ParseCurve(items.back()) : Curve::Smooth};
}

}  // namespace

template <class T>
T Track<T>::At(float time, T unkeyed) const {
    if (keys.empty()) return unkeyed;
    // The first key later than `time`. Of several keys at the same time the last one counts, and
    // the division below cannot be by zero, as next->time > time >= last.time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The curve belongs to the key being left. Between [1, 0, -6, "in"] and [2, 0, 0], time 1.5
    // gives a progress of 0.25 and so y = -4.5.
    return last.value +
           (next->value - last.value) * Progress(last.curve, (time - last.time) / (next->time - last.time));
}

template <class T>
T Track<T>::LastKeyed(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return (next == keys.begin() ? next : std::prev(next))->value;
}

template <class T>
void ParseValue(Track<T>& track, const Json& json) {
    track.keys.clear();
    for (const Json& item : json.AsArray()) {
        try {
            const auto key = ParseKey<T>(item.AsArray());
            // Equal times are allowed, which lets a track jump from one value to another.
            if (!track.IsEmpty() && key.time < track.keys.back().time) throw ContentError("it is out of order");
            track.keys.push_back(key);
        } catch (const std::exception& error) {
            throw ContentError("key " + item.Dump() + ": " + error.what());
        }
    }
}

template struct Track<float>;
template struct Track<Vec2>;
template void ParseValue(Track<float>&, const Json&);
template void ParseValue(Track<Vec2>&, const Json&);
