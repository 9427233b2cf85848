#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/AppSlot.h"
#include "engine/render/raster/Shapes.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

// The game's font file. Every length is a fraction of the font size.
class Typeface {
public:
    Typeface();
    static Typeface& Current() { return AppSlot<Typeface>(); }

    float Advance(char32_t character) { return GlyphOf(character).advance; }
    // How far the character reaches above the baseline.
    float Top(char32_t character) { return GlyphOf(character).top; }
    float Kerning(char32_t left, char32_t right);
    float LineHeight() const;
    // About the start of its baseline. Null for a blank.
    std::shared_ptr<const Picture> GlyphPicture(char32_t character, float grow);

private:
    struct Glyph {
        unsigned index = 0;
        float advance = 0, top = 0;
        Outline outline;
        std::map<int, std::shared_ptr<const Picture>> picturesByGrowth;
    };

    Glyph& GlyphOf(char32_t character);
    float FromFontUnits(long length) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face;
    std::unordered_map<char32_t, Glyph> glyphs;
};
