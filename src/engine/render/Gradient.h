#pragma once

#include <vector>

#include "engine/core/Math.h"

// Colours that blend evenly from key to key.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    // Beyond the ends it keeps the colour of the nearest key; without keys it is white.
    Color Evaluate(float time) const;

    // In order of time.
    std::vector<Key> keys;
};
