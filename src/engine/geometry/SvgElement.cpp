/*
 * Turns XML text into a tree in which each element holds its attributes, after `style` and
 * inheritance, and the map from its units to the root's. The tree is built from the root down,
 * since a child takes inherited values and its map from a parent that is already complete.
 * `SvgShapeData` rewrites a shape as path data, so that whatever reads paths can read the other
 * shapes too.
 */
#include "engine/geometry/SvgElement.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/Content.h"

namespace {

// The root is at depth 0. This bounds the recursion of `Convert`, and so that of `Search`.
constexpr int DeepestNesting = 64;
constexpr const char* InheritedKeys[] = {"fill", "fill-rule", "stroke", "stroke-width"};
constexpr std::string_view Separators = " \t\r\n,";

std::string_view Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(Separators);
    if (begin == text.npos) return {};
    return text.substr(begin, text.find_last_not_of(Separators) + 1 - begin);
}

// "fill:#ffd447;stroke-width:22" over the attributes of the same names.
void ApplyStyle(std::map<std::string, std::string, std::less<>>& attributes, std::string_view style) {
    while (!style.empty()) {
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view declaration = style.substr(0, end);
        // The last declaration may lack its semicolon; the limit then empties `style` instead of
        // cutting past its end.
        style.remove_prefix(std::min(end + 1, style.size()));
        const std::size_t colon = declaration.find(':');
        if (colon == declaration.npos) continue;
        attributes.insert_or_assign(std::string(Trimmed(declaration.substr(0, colon))),
                                    std::string(Trimmed(declaration.substr(colon + 1))));
    }
}

// The numbers of one function of a transform list, as in "rotate(30 550 650)".
std::vector<float> ReadArguments(std::string_view& text, std::string_view whole) {
    const auto fail = [&whole] { return ContentError(fmt::format("transform \"{}\" is not a transform", whole)); };
    std::vector<float> arguments;
    // `text` begins after the opening bracket and is left after the closing one. If that is
    // missing, the text runs out, no number can be read, and it throws.
    for (;;) {
        text = text.substr(std::min(text.find_first_not_of(Separators), text.size()));
        if (text.starts_with(')')) break;
        if (text.starts_with('+')) text.remove_prefix(1);
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || !std::isfinite(value)) throw fail();
        arguments.push_back(value);
        text.remove_prefix(end - text.data());
    }
    text.remove_prefix(1);
    return arguments;
}

// Each pair is where an axis goes: skewX by 45 degrees sends (0, 1) to (1, 1) and leaves (1, 0)
// alone.
Affine Skewing(Vec2 degrees) {
    return {{1, std::tan(glm::radians(degrees.y))}, {std::tan(glm::radians(degrees.x)), 1}};
}

Affine TransformFunction(std::string_view name, const std::vector<float>& a, std::string_view whole) {
    const std::size_t count = a.size();
    if (name == "matrix" && count == 6) return {{a[0], a[1]}, {a[2], a[3]}, {a[4], a[5]}};
    if (name == "translate" && (count == 1 || count == 2)) return Affine::Moving({a[0], count == 2 ? a[1] : 0});
    if (name == "scale" && (count == 1 || count == 2)) return Affine::Scaling({a[0], count == 2 ? a[1] : a[0]});
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Vec2 centre = count == 3 ? Vec2(a[1], a[2]) : Vec2(0);
        // Read from the right: the centre goes to the origin, the turn happens there, and the
        // centre goes back.
        return Affine::Moving(centre) * Affine::Turning(a[0]) * Affine::Moving(-centre);
    }
    if (name == "skewX" && count == 1) return Skewing({a[0], 0});
    if (name == "skewY" && count == 1) return Skewing({0, a[0]});
    throw ContentError(fmt::format("transform \"{}\": {}() with {} numbers is not a transform", whole, name, count));
}

// A transform list applies its last function first.
Affine ReadTransform(std::string_view whole) {
    Affine transform;
    for (std::string_view text = whole; !Trimmed(text).empty();) {
        text = text.substr(text.find_first_not_of(Separators));
        const std::size_t open = text.find('(');
        if (open == text.npos) throw ContentError(fmt::format("transform \"{}\" is not a transform", whole));
        const std::string_view name = Trimmed(text.substr(0, open));
        text.remove_prefix(open + 1);
        // "translate(10 0) scale(2)" sends (1, 0) to (2, 0) and then to (12, 0). `name` stays good
        // while `ReadArguments` moves `text` on, because it looks into the characters of `whole`.
        transform = transform * TransformFunction(name, ReadArguments(text, whole), whole);
    }
    return transform;
}

SvgElement Convert(const pugi::xml_node& node, const SvgElement& parent, int depth) {
    if (depth > DeepestNesting) throw ContentError("elements are nested too deeply");
    SvgElement element{.name = node.name(), .toRoot = parent.toRoot};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    // Before inheritance, because `insert` below adds only what is absent: the element's own style
    // comes first, then its own attribute, then the parent's value.
    ApplyStyle(element.attributes, node.attribute("style").value());
    for (const char* key : InheritedKeys) {
        if (const auto found = parent.attributes.find(key); found != parent.attributes.end()) {
            element.attributes.insert(*found);
        }
    }
    if (const pugi::xml_attribute transform = node.attribute("transform")) {
        element.toRoot = element.toRoot * ReadTransform(transform.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, element, depth + 1));
    }
    return element;
}

// Goes depth first in the order of the file, so the first of two equal ids is found. The pointer
// leads into the tree and lasts no longer than it.
const SvgElement* Search(const SvgElement& element, std::string_view id) {
    for (const SvgElement& child : element.children) {
        if (child.AttributeOr("id", "") == id) return &child;
        if (const SvgElement* found = Search(child, id)) return found;
    }
    return nullptr;
}

// The outline of a box whose corners are rounded by `radii`, none of which reach past its middle.
std::string RoundedBoxData(Vec2 corner, Vec2 size, Vec2 radii) {
    // A box of 10 by 4 with radii of 3 gets radii 3 and 2, which leaves straight sides of 4 and 0.
    radii = glm::min(radii, size / 2.0f);
    const Vec2 side = size - 2.0f * radii;
    // Starts at the left end of the top edge and goes by the top right corner, each arc a quarter
    // of an ellipse. With radii of 0 the arcs go nowhere.
    return fmt::format("M{0} {1} h{2} {4} {5} {6} v{3} {4} -{5} {6} h-{2} {4} -{5} -{6} v-{3} {4} {5} -{6} Z",
                       corner.x + radii.x, corner.y, side.x, side.y, fmt::format("a{} {} 0 0 1", radii.x, radii.y),
                       radii.x, radii.y);
}

}  // namespace

SvgElement SvgElement::Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(fmt::format("not XML at byte {}: {}", result.offset, result.description()));
    if (!document.child("svg")) throw ContentError("there is no <svg> element");
    return Convert(document.child("svg"), {}, 0);
}

const std::string& SvgElement::Attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    if (found == attributes.end()) throw ContentError(fmt::format("<{}> has no \"{}\"", name, key));
    return found->second;
}

std::string SvgElement::AttributeOr(std::string_view key, std::string fallback) const {
    return attributes.contains(key) ? Attribute(key) : fallback;
}

float SvgElement::Number(std::string_view key) const {
    std::string_view text = Attribute(key);
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "50%" and "3em" are refused rather than read as 50
    // and 3.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw ContentError(fmt::format("\"{}\" is \"{}\", not a number of the file's units", key, text));
    }
    return value;
}

float SvgElement::NumberOr(std::string_view key, float fallback) const {
    return attributes.contains(key) ? Number(key) : fallback;
}

std::string SvgShapeData(const SvgElement& shape) {
    const auto pair = [&](const char* x, const char* y) { return Vec2(shape.NumberOr(x, 0), shape.NumberOr(y, 0)); };
    // A radius that is not given follows the other, and `r` stands in for both: `r` of 5 gives 5
    // and 5, `ry` of 2 alone gives 2 and 2.
    const float rx = shape.NumberOr("rx", shape.NumberOr("ry", shape.NumberOr("r", 0)));
    const Vec2 radii(rx, shape.NumberOr("ry", rx));

    if (shape.name == "path") return shape.Attribute("d");
    // Path data reads further pairs after a move as lines, so the list of points needs only the
    // letter.
    if (shape.name == "polyline") return "M" + shape.Attribute("points");
    if (shape.name == "polygon") return "M" + shape.Attribute("points") + "Z";
    if (shape.name == "rect") return RoundedBoxData(pair("x", "y"), pair("width", "height"), radii);
    if (shape.name == "circle" || shape.name == "ellipse") {
        // A box that is all corners: a circle of radius 10 at (50, 50) starts at (40, 40), is 20
        // wide and has straight sides of 0.
        return RoundedBoxData(pair("cx", "cy") - radii, 2.0f * radii, radii);
    }
    if (shape.name != "line") return "";
    const Vec2 start = pair("x1", "y1"), end = pair("x2", "y2");
    return fmt::format("M{} {} L{} {}", start.x, start.y, end.x, end.y);
}

const SvgElement& SvgElement::Find(std::string_view id) const {
    if (const SvgElement* found = Search(*this, id)) return *found;
    throw ContentError(fmt::format("there is no element \"{}\"", id));
}

Vec2 SvgSheetSize(std::string_view viewBox) {
    std::string text(viewBox);
    // Reading from a stream skips blanks but stops at a comma.
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    float left = 0, top = 0, width = 0, height = 0;
    numbers >> left >> top >> width >> height;
    // A number that is missing or unreadable leaves the width or height at 0, which is refused
    // here with the rest.
    if (left != 0 || top != 0 || !(width > 0 && height > 0)) {
        throw ContentError("the viewBox of the <svg> root must be 0 0 and its width and height, as \"0 0 1100 1300\"");
    }
    return {width, height};
}
