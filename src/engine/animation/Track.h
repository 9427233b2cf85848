#pragma once

#include <vector>

#include "engine/core/Math.h"

class Json;

// How a track goes on from one key to the next. `Back` overshoots a little before it arrives.
enum class Curve { Smooth, Linear, In, Out, Back, Step };

// A number or a pair of numbers that changes with time. Content writes a list of keys, each the time, the values and
// optionally the curve: [[0, 0, 0], [1, 0, -6, "in"], [2, 0, 0]].
template <class T>
struct Track {
    struct Key {
        float time;
        T value;
        Curve curve;
    };

    bool IsEmpty() const { return keys.empty(); }
    // The first key holds before its time and the last one after it. Without keys the answer is `unkeyed`.
    T At(float time, T unkeyed) const;
    // The value of the key in force, whatever its curve. There must be one.
    T LastKeyed(float time) const;

    std::vector<Key> keys;
};

template <class T>
void ParseValue(Track<T>& track, const Json& json);
