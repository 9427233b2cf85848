#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

enum class TextAlign { Center, Left, Right };

// Where and how a text is to be set. A side of the rectangle that has no length sets no limit.
struct TextBox {
    Rect rect;
    float fontSize = 0;
    TextAlign align = TextAlign::Center;
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

// A text's characters in their places, at the largest size up to the box's at which they fit.
struct TextLayout {
    // Lines break at '\n' and, when wrapping, at spaces. A broken UTF-8 sequence shows as '?'.
    static TextLayout Of(std::string_view utf8, const TextBox& box);

    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
};
