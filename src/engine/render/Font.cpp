/*
 * Passes each measure on from the typeface that is current at the time of the call; capitals are
 * measured by their H.
 */
#include "engine/render/Font.h"

#include "engine/render/raster/Typeface.h"

float Font::Advance(char32_t character) { return Typeface::Current().Advance(character); }
float Font::Kerning(char32_t left, char32_t right) { return Typeface::Current().Kerning(left, right); }
float Font::LineHeight() { return Typeface::Current().LineHeight(); }
float Font::CapHeight() { return Typeface::Current().Top(U'H'); }
