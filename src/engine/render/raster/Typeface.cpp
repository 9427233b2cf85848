/*
 * Loads each glyph of one font through FreeType the first time its character is asked for, and
 * keeps its measures and outline, divided by the em, from then on. Four callbacks turn FreeType's
 * walk along an outline into contours of cubic curves, which `GlyphPicture` makes into one picture
 * for each step of growth.
 */
#include "engine/render/raster/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/assets/Content.h"

namespace {

// Outlines are fattened in steps of this, so that labels of like proportions share their pictures.
constexpr float GrowthStep = 1.0f / 128;

Vec2 ToVec2(const FT_Vector* point) { return {point->x, point->y}; }
Outline& OutlineAt(void* outline) { return *static_cast<Outline*>(outline); }

int MoveTo(const FT_Vector* start, void* outline) {
    OutlineAt(outline).push_back({ToVec2(start)});
    // Zero tells FreeType to go on.
    return 0;
}

int CubicTo(const FT_Vector* a, const FT_Vector* b, const FT_Vector* end, void* outline) {
    std::vector<Vec2>& contour = OutlineAt(outline).back();
    contour.insert(contour.end(), {ToVec2(a), ToVec2(b), ToVec2(end)});
    return 0;
}

int QuadraticTo(const FT_Vector* control, const FT_Vector* end, void* outline) {
    std::vector<Vec2>& contour = OutlineAt(outline).back();
    // The same curve as a cubic has its controls two thirds of the way from each end: from 0 to 6
    // with the control at 3, they are 2 and 4.
    const auto towardsControl = [control](Vec2 from) { return Lerp(from, ToVec2(control), 2.0f / 3); };
    contour.insert(contour.end(), {towardsControl(contour.back()), towardsControl(ToVec2(end)), ToVec2(end)});
    return 0;
}

int LineTo(const FT_Vector* end, void* outline) { return CubicTo(end, end, end, outline); }

Outline ReadOutline(FT_Outline& source, float scale) {
    // The shift and delta left out are zero, so coordinates come through unchanged.
    const FT_Outline_Funcs steps{MoveTo, LineTo, QuadraticTo, CubicTo};
    Outline outline;
    FT_Outline_Decompose(&source, &steps, &outline);
    for (auto& contour : outline) {
        for (Vec2& point : contour) point *= scale;
    }
    return outline;
}

}  // namespace

Typeface::Typeface() : library(nullptr, FT_Done_FreeType), face(nullptr, FT_Done_Face) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) == 0) library.reset(newLibrary);
    FT_Face newFace = nullptr;
    if (!library || FT_New_Face(newLibrary, VUNKEL_FONT, 0, &newFace) != 0) {
        throw ContentError("the font " VUNKEL_FONT " cannot be read");
    }
    face.reset(newFace);
}

float Typeface::Kerning(char32_t left, char32_t right) {
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), GlyphOf(left).index, GlyphOf(right).index, FT_KERNING_UNSCALED, &kerning);
    return FromFontUnits(kerning.x);
}

float Typeface::LineHeight() const { return FromFontUnits(face->height); }

std::shared_ptr<const Picture> Typeface::GlyphPicture(char32_t character, float grow) {
    Glyph& glyph = GlyphOf(character);
    // A glyph without contours, such as a space, has no picture.
    if (glyph.outline.empty()) return nullptr;
    // Growths of 0.045 and 0.05 both round to 6 steps, or 0.046875, and share a picture; a
    // negative one counts as 0.
    const int steps = std::max(RoundToInt(grow / GrowthStep), 0);
    std::shared_ptr<const Picture>& picture = glyph.picturesByGrowth[steps];
    if (!picture) picture = MakeOutlinePicture(glyph.outline, static_cast<float>(steps) * GrowthStep);
    return picture;
}

Typeface::Glyph& Typeface::GlyphOf(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    // The entry is made before loading, so a control character or a glyph that fails to load stays
    // as it is and is not tried again.
    if (!isNew || character < U' ') return glyph;
    glyph.index = FT_Get_Char_Index(face.get(), character);
    if (FT_Load_Glyph(face.get(), glyph.index, FT_LOAD_NO_SCALE) != 0) return glyph;
    glyph.advance = FromFontUnits(face->glyph->metrics.horiAdvance);
    glyph.top = FromFontUnits(face->glyph->metrics.horiBearingY);
    glyph.outline = ReadOutline(face->glyph->outline, FromFontUnits(1));
    return glyph;
}

// With 2048 units to the em, a length of 1024 is 0.5.
float Typeface::FromFontUnits(long length) const { return static_cast<float>(length) / face->units_per_EM; }
