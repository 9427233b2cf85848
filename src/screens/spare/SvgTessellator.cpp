/*
 * Walks an SVG tree depth first and turns the fill and the stroke of each shape into coloured
 * meshes. Groups add no geometry and only pass their opacity down. Shapes are appended in document
 * order, the fill before its stroke, and this order is what puts later shapes in front.
 */
#include "screens/spare/SvgTessellator.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/geometry/SvgElement.h"

namespace {

constexpr float StrokeFeather = 2;

// No value means that nothing is painted, so the caller makes no mesh. Opacity scales the colour's
// own alpha: 0.5 under an opacity of 0.7 gives 0.35.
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
    // The parameter is a copy, so the product reaches this element's children but not its
    // siblings.
    opacity *= element.NumberOr("opacity", 1);
    if (element.name == "svg" || element.name == "g") {
        for (const SvgElement& child : element.children) Collect(child, steps, opacity, all);
        return;
    }
    const std::vector<Polyline> lines = ParseSvgPath(SvgShapeData(element), steps);
    if (const auto color = ReadPaint(element.AttributeOr("fill", "#000"), opacity)) {
        all.push_back({MakeFill(element, lines), *color});
    }
    if (const auto color = ReadPaint(element.AttributeOr("stroke", "none"), opacity)) {
        // The radius is half the width: a stroke of 36 reaches 18 to either side of the line.
        const float radius = element.NumberOr("stroke-width", 1) / 2;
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
