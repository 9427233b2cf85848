#include "screens/spare/SvgTessellator.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/geometry/SvgElement.h"

namespace {

constexpr float StrokeFeather = 2;

float NumberOr(const SvgElement& element, std::string_view key, float fallback = 0) {
    return element.attributes.contains(key) ? element.Number(key) : fallback;
}

std::string RoundedBoxData(Vec2 corner, Vec2 size, Vec2 radii) {
    radii = glm::min(radii, size / 2.0f);
    const Vec2 side = size - 2.0f * radii;
    return fmt::format("M{0} {1} h{2} {4} {5} {6} v{3} {4} -{5} {6} h-{2} {4} -{5} -{6} v-{3} {4} {5} -{6} Z",
                       corner.x + radii.x, corner.y, side.x, side.y, fmt::format("a{} {} 0 0 1", radii.x, radii.y),
                       radii.x, radii.y);
}

// Empty for an element that is no shape.
std::string PathData(const SvgElement& shape) {
    const auto pair = [&](const char* x, const char* y) { return Vec2(NumberOr(shape, x), NumberOr(shape, y)); };
    const float rx = NumberOr(shape, "rx", NumberOr(shape, "ry", NumberOr(shape, "r")));
    const Vec2 radii(rx, NumberOr(shape, "ry", rx));

    if (shape.name == "path") return shape.Attribute("d");
    if (shape.name == "polyline") return "M" + shape.Attribute("points");
    if (shape.name == "polygon") return "M" + shape.Attribute("points") + "Z";
    if (shape.name == "rect") return RoundedBoxData(pair("x", "y"), pair("width", "height"), radii);
    if (shape.name == "circle" || shape.name == "ellipse") {
        return RoundedBoxData(pair("cx", "cy") - radii, 2.0f * radii, radii);
    }
    if (shape.name != "line") return "";
    const Vec2 start = pair("x1", "y1"), end = pair("x2", "y2");
    return fmt::format("M{} {} L{} {}", start.x, start.y, end.x, end.y);
}

std::optional<Color> ReadPaint(const std::string& text, float opacity) {
    if (text == "none") return std::nullopt;
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw ContentError(fmt::format("\"{}\" is not a colour", text));
    return color->WithAlpha(color->a * opacity);
}

AssetRef<Mesh> MakeFill(const SvgElement& shape, const std::vector<Polyline>& lines) {
    const FillRule rule = shape.AttributeOr("fill-rule", "") == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
    return MakeTriangleMesh(Polygons::Triangulate(Polygons::Filled(lines, rule)));
}

void Collect(const SvgElement& element, const CurveSteps& steps, float opacity, std::vector<SvgGeometry>& all) {
    if (element.attributes.contains("transform")) throw ContentError("<" + element.name + "> has a transform");
    opacity *= NumberOr(element, "opacity", 1);
    if (element.name == "svg" || element.name == "g") {
        for (const SvgElement& child : element.children) Collect(child, steps, opacity, all);
        return;
    }
    const std::vector<Polyline> lines = ParseSvgPath(PathData(element), steps);
    if (const auto color = ReadPaint(element.AttributeOr("fill", "#000"), opacity)) {
        all.push_back({MakeFill(element, lines), *color});
    }
    if (const auto color = ReadPaint(element.AttributeOr("stroke", "none"), opacity)) {
        const float radius = NumberOr(element, "stroke-width", 1) / 2;
        for (const Polyline& line : lines) all.push_back({MakeStrokeMesh(line, radius, StrokeFeather), *color});
    }
}

}  // namespace

std::vector<SvgGeometry> TessellateSvg(const SvgElement& root, const CurveSteps& steps) {
    std::vector<SvgGeometry> all;
    Collect(root, steps, 1, all);
    std::erase_if(all, [](const SvgGeometry& geometry) { return geometry.mesh->vertices.empty(); });
    return all;
}
