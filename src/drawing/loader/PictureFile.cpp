#include "drawing/loader/PictureFile.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/geometry/SvgElement.h"
#include "engine/geometry/SvgPath.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float WorldUnitsPerArtUnit = 1 / Sprite::ArtUnitsPerWorldUnit;
// Less than this would lie wholly under the strokes around it.
constexpr float SmallestArea = 0.1f;
// Of a stroke's scale: far less than a pixel's difference in its width.
constexpr float EvenScaleTolerance = 1e-3f;
// In art units: what passes the sheet's edge by less is lost in the picture's edge pixels.
constexpr float SheetEdgeTolerance = 0.5f;

// The file's sheet, in world units, and the map to them.
struct Sheet {
    Rect bounds;
    Affine toWorld;
};

Color ReadColor(const std::string& text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw ContentError(fmt::format("\"{}\" is not a colour; give it as #rrggbb", text));
    return *color;
}

ColorContent ReadPalette(const SvgElement& element, Color right) {
    ColorContent palette;
    std::istringstream words(element.AttributeOr("data-palette", ""));
    for (std::string word; words >> word;) palette.colors.push_back(ReadColor(word));
    if (palette.colors.empty()) return palette;
    const auto found = std::ranges::find(palette.colors, right);
    if (found == palette.colors.end()) {
        throw ContentError(
            "its fill is not in its palette; add it to data-palette, or fill it with one of those colours");
    }
    palette.indexCorrect = static_cast<int>(found - palette.colors.begin());
    return palette;
}

const std::string& PathData(const SvgElement& element) {
    if (element.name != "path") throw ContentError(fmt::format("it is a <{}>; make it a <path>", element.name));
    return element.Attribute("d");
}

// A stroke keeps one width along its length, so its map may turn and scale it but not stretch or slant it.
float EvenScale(const Affine& map) {
    const float across = glm::length(map.x), along = glm::length(map.y);
    if (std::abs(across - along) > EvenScaleTolerance * across ||
        std::abs(glm::dot(map.x, map.y)) > EvenScaleTolerance * across * along) {
        throw ContentError("its transform stretches or slants it; scale it alike in both directions");
    }
    return across;
}

// The finished picture is the sheet, and what lies past its edge is cut off. The sheet begins at 0 0, so only its
// right and bottom edges move out when it is made larger.
void CheckOnSheet(const Rect& bounds, const Sheet& sheet) {
    const struct Side {
        const char *edge, *change;
        float past;
    } sides[] = {{"left", "move it inside", sheet.bounds.min.x - bounds.min.x},
                 {"right", "move it inside, or make the sheet larger", bounds.max.x - sheet.bounds.max.x},
                 {"top", "move it inside", bounds.max.y - sheet.bounds.max.y},
                 {"bottom", "move it inside, or make the sheet larger", sheet.bounds.min.y - bounds.min.y}};
    const Side& farthest = *std::ranges::max_element(sides, {}, &Side::past);
    const float past = farthest.past * Sprite::ArtUnitsPerWorldUnit;
    if (past < SheetEdgeTolerance) return;
    const long shown = std::lround(past);
    throw ContentError(fmt::format("it passes the sheet's {} edge by {} unit{}; {}", farthest.edge, shown,
                                   shown == 1 ? "" : "s", farthest.change));
}

// Around one shape, without its stroke; none for an element that draws nothing of its own.
std::optional<Rect> ShapeBounds(const SvgElement& element, const Affine& map) {
    const auto around = [&](Vec2 center, Vec2 radii) {
        const Vec2 reach(glm::length(Vec2(map.x.x, map.y.x) * radii), glm::length(Vec2(map.x.y, map.y.y) * radii));
        return Rect(map * center - reach, map * center + reach);
    };
    const auto number = [&](std::string_view key) { return element.NumberOr(key, 0); };
    if (element.name == "circle") return around({number("cx"), number("cy")}, Vec2(number("r")));
    if (element.name == "ellipse") return around({number("cx"), number("cy")}, {number("rx"), number("ry")});
    // The other shapes, as the path that draws the same outline: a turned rectangle reaches out by its corners.
    const std::string data = SvgShapeData(element);
    if (data.empty()) return std::nullopt;
    const Region lines = Polygons::Mapped(ParseSvgPath(data), map);
    if (lines.empty()) return std::nullopt;
    return Polygons::Bounds(lines);
}

// Around all that an element and those inside it draw, strokes included.
std::optional<Rect> InkBounds(const SvgElement& element, const Affine& toWorld) {
    const Affine map = toWorld * element.toRoot;
    std::optional<Rect> bounds = ShapeBounds(element, map);
    if (bounds && element.AttributeOr("stroke", "none") != "none") {
        *bounds = bounds->Grown(element.NumberOr("stroke-width", 1) / 2 * map.MaxScale());
    }
    for (const SvgElement& child : element.children) {
        if (const std::optional<Rect> inner = InkBounds(child, toWorld)) bounds = bounds ? bounds->With(*inner) : inner;
    }
    return bounds;
}

PictureFile::Area ReadArea(const SvgElement& element, const Sheet& sheet) {
    const std::string& data = PathData(element);
    if (element.AttributeOr("fill", "") == "none") {
        throw ContentError("it is a line with no fill, not a shape; fill it with its right colour");
    }
    if (!element.attributes.contains("fill")) throw ContentError("it has no fill; fill it with its right colour");
    const Region outlines = Polygons::Mapped(ParseSvgPath(data), sheet.toWorld * element.toRoot);
    if (std::ranges::any_of(outlines, Polygons::CrossesItself)) {
        throw ContentError("its outline crosses itself; move its points so that it goes round without crossing");
    }
    CheckOnSheet(Polygons::Bounds(outlines), sheet);
    const FillRule rule = element.AttributeOr("fill-rule", "") == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
    const Color color = ReadColor(element.Attribute("fill"));
    return {.id = element.Attribute("id"),
            .visible = outlines.size() == 1 ? outlines : Polygons::Filled(outlines, rule),
            .color = color,
            .palette = ReadPalette(element, color)};
}

PictureFile::Stroke ReadStroke(const SvgElement& element, const Sheet& sheet) {
    const std::string& data = PathData(element);
    // An editor that turns a line into its outline leaves a filled shape, which the pen would trace all round.
    if (element.AttributeOr("fill", "none") != "none") {
        throw ContentError("it is a filled shape, not a line; make it a line again, with a stroke and no fill");
    }
    const Affine map = sheet.toWorld * element.toRoot;
    PictureFile::Stroke stroke{.id = element.Attribute("id"),
                               .points = Polygons::Mapped(ParseSvgLine(data), map),
                               .color = ReadColor(element.Attribute("stroke")),
                               .radius = element.Number("stroke-width") / 2 * EvenScale(map)};
    CheckOnSheet(Polygons::Bounds(stroke.points).Grown(stroke.radius), sheet);
    return stroke;
}

void HideCoveredParts(std::vector<PictureFile::Area>& areas) {
    for (auto area = areas.begin(); area != areas.end(); ++area) {
        for (auto later = area + 1; later != areas.end(); ++later) {
            area->visible = Polygons::Subtract(area->visible, later->visible);
        }
        if (Polygons::Area(area->visible) < SmallestArea) {
            throw ContentError(area->id +
                               ": nothing of it is left to paint; make it larger, or bring it out from under the areas "
                               "after it");
        }
    }
}

void ForEachIn(const SvgElement& root, std::string_view group, const std::function<void(const SvgElement&)>& read) {
    for (const SvgElement& child : root.Find(group).children) {
        InContent(child.AttributeOr("id", std::string(group)), [&] { read(child); });
    }
}

// The stroke or area that an attribute of the element names.
template <class Part>
Part& NamedBy(const SvgElement& element, std::string_view key, std::vector<Part>& parts, std::string_view group) {
    const auto found = std::ranges::find(parts, element.Attribute(key), &Part::id);
    if (found == parts.end()) {
        throw ContentError(
            fmt::format("{} \"{}\" is unknown; give the id of one of the {}", key, element.Attribute(key), group));
    }
    return *found;
}

// The ids that name strokes, areas and the shapes that go with them must each name one element.
void CheckIdsUnique(const SvgElement& element, std::set<std::string, std::less<>>& seen) {
    for (const SvgElement& child : element.children) {
        const auto id = child.attributes.find("id");
        if (id != child.attributes.end() && !seen.insert(id->second).second) {
            throw ContentError(id->second + ": another element has the same id; give each its own");
        }
        CheckIdsUnique(child, seen);
    }
}

void ReadInto(PictureFile& file, const SvgElement& root) {
    const Vec2 size = SvgSheetSize(root.Attribute("viewBox"));
    const Sheet sheet{.bounds = Rect::Around({0, 0}, size * WorldUnitsPerArtUnit),
                      .toWorld = Affine::Scaling(Vec2(1, -1) * WorldUnitsPerArtUnit) * Affine::Moving(-size / 2.0f)};
    file.name = root.AttributeOr("data-name", "");
    if (file.name.empty()) throw ContentError("the <svg> root has no data-name; give it the name that the game shows");
    std::set<std::string, std::less<>> ids;
    CheckIdsUnique(root, ids);
    ForEachIn(root, "areas", [&](const SvgElement& area) { file.areas.push_back(ReadArea(area, sheet)); });
    ForEachIn(root, "strokes", [&](const SvgElement& stroke) { file.strokes.push_back(ReadStroke(stroke, sheet)); });
    ForEachIn(root, "bonus", [&](const SvgElement& bonus) {
        NamedBy(bonus, "data-area", file.areas, "areas").bonusIds.push_back(bonus.Attribute("id"));
        if (const std::optional<Rect> ink = InkBounds(bonus, sheet.toWorld)) CheckOnSheet(*ink, sheet);
    });
    ForEachIn(root, "details", [&](const SvgElement& detail) {
        NamedBy(detail, "data-stroke", file.strokes, "strokes").detailIds.push_back(detail.Attribute("id"));
        if (const std::optional<Rect> ink = InkBounds(detail, sheet.toWorld)) CheckOnSheet(*ink, sheet);
    });
    if (file.strokes.empty()) {
        throw ContentError("there are no strokes; put the lines to trace in the group \"strokes\"");
    }
    HideCoveredParts(file.areas);
}

}  // namespace

PictureFile PictureFile::Read(const std::string& path) {
    const std::string text = Content::ReadText(path);
    PictureFile file{.path = path};
    InContent(path, [&] { ReadInto(file, SvgElement::Parse(text)); });
    return file;
}
