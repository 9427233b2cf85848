#pragma once

#include <vector>

#include "engine/core/Math.h"

class Fields;

// The palette of one colour area.
struct ColorContent {
    void Describe(Fields& fields);

    int indexCorrect = 0;
    std::vector<Color> colors;
};
