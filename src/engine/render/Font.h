#pragma once

#include "engine/core/Math.h"

// The measures of the game's one typeface, as fractions of the font size.
namespace Font {

float Advance(char32_t character);
float Kerning(char32_t left, char32_t right);
float LineHeight();
// The height of a capital letter.
float CapHeight();

}  // namespace Font
