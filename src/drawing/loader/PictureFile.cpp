#include "drawing/loader/PictureFile.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/Content.h"
#include "engine/geometry/SvgElement.h"
#include "engine/geometry/SvgPath.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float WorldUnitsPerArtUnit = 1 / Sprite::ArtUnitsPerWorldUnit;
// Less than this would lie wholly under the strokes around it.
constexpr float SmallestArea = 0.1f;

Color ReadColor(const std::string& text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw ContentError(fmt::format("\"{}\" is not a colour", text));
    return *color;
}

ColorContent ReadPalette(const SvgElement& element, Color right) {
    ColorContent palette;
    std::istringstream words(element.AttributeOr("data-palette", ""));
    for (std::string word; words >> word;) palette.colors.push_back(ReadColor(word));
    if (palette.colors.empty()) return palette;
    const auto found = std::ranges::find(palette.colors, right);
    if (found == palette.colors.end()) throw ContentError("its fill is not in its palette");
    palette.indexCorrect = static_cast<int>(found - palette.colors.begin());
    return palette;
}

const std::string& PathData(const SvgElement& element) {
    if (element.attributes.contains("transform")) throw ContentError("a stroke or an area may not have a transform");
    return element.Attribute("d");
}

PictureFile::Area ReadArea(const SvgElement& element, const Affine& toWorld) {
    const Region outlines = Polygons::Mapped(ParseSvgPath(PathData(element)), toWorld);
    if (std::ranges::any_of(outlines, Polygons::CrossesItself)) throw ContentError("its outline crosses itself");
    const FillRule rule = element.AttributeOr("fill-rule", "") == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
    const Color color = ReadColor(element.Attribute("fill"));
    return {.id = element.Attribute("id"),
            .visible = outlines.size() == 1 ? outlines : Polygons::Filled(outlines, rule),
            .color = color,
            .palette = ReadPalette(element, color)};
}

PictureFile::Stroke ReadStroke(const SvgElement& element, const Affine& toWorld) {
    return {.id = element.Attribute("id"),
            .points = Polygons::Mapped(ParseSvgLine(PathData(element)), toWorld),
            .color = ReadColor(element.Attribute("stroke")),
            .radius = element.Number("stroke-width") / 2 * WorldUnitsPerArtUnit};
}

void HideCoveredParts(std::vector<PictureFile::Area>& areas) {
    for (auto area = areas.begin(); area != areas.end(); ++area) {
        for (auto later = area + 1; later != areas.end(); ++later) {
            area->visible = Polygons::Subtract(area->visible, later->visible);
        }
        if (Polygons::Area(area->visible) < SmallestArea) {
            throw ContentError(area->id + ": nothing of it is left to paint");
        }
    }
}

void ForEachIn(const SvgElement& root, std::string_view group, const std::function<void(const SvgElement&)>& read) {
    for (const SvgElement& child : root.Child(group).children) {
        InContent(child.AttributeOr("id", std::string(group)), [&] { read(child); });
    }
}

// The stroke or area that an attribute of the element names.
template <class Part>
Part& NamedBy(const SvgElement& element, std::string_view key, std::vector<Part>& parts) {
    const auto found = std::ranges::find(parts, element.Attribute(key), &Part::id);
    if (found == parts.end()) throw ContentError(fmt::format("{} \"{}\" is unknown", key, element.Attribute(key)));
    return *found;
}

void ReadInto(PictureFile& file, const SvgElement& root) {
    const Vec2 size(root.Number("width"), root.Number("height"));
    const Affine toWorld = Affine::Scaling(Vec2(1, -1) * WorldUnitsPerArtUnit) * Affine::Moving(-size / 2.0f);
    file.name = root.AttributeOr("data-name", "");
    ForEachIn(root, "areas", [&](const SvgElement& area) { file.areas.push_back(ReadArea(area, toWorld)); });
    ForEachIn(root, "strokes", [&](const SvgElement& stroke) { file.strokes.push_back(ReadStroke(stroke, toWorld)); });
    ForEachIn(root, "bonus", [&](const SvgElement& bonus) {
        NamedBy(bonus, "data-area", file.areas).bonusIds.push_back(bonus.Attribute("id"));
    });
    ForEachIn(root, "details", [&](const SvgElement& detail) {
        NamedBy(detail, "data-stroke", file.strokes).detailIds.push_back(detail.Attribute("id"));
    });
    if (file.strokes.empty()) throw ContentError("there are no strokes");
    HideCoveredParts(file.areas);
}

}  // namespace

PictureFile PictureFile::Read(const std::string& path) {
    const std::string text = Content::ReadText(path);
    PictureFile file{.path = path};
    InContent(path, [&] { ReadInto(file, SvgElement::Parse(text)); });
    return file;
}
