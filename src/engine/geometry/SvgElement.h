#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// An element of an SVG file, for reading its geometry and marks. What is missing or broken is a `ContentError`.
struct SvgElement {
    // The root.
    static SvgElement Parse(std::string_view text);

    // A property in `style` holds over the attribute of its name. `fill`, `fill-rule`, `stroke` and `stroke-width`
    // are also taken from the elements around it.
    const std::string& Attribute(std::string_view key) const;
    std::string AttributeOr(std::string_view key, std::string fallback) const;
    // A length may end in "px", which is the unit of the file.
    float Number(std::string_view key) const;
    // As `Number`, or `fallback` where the element has no such attribute.
    float NumberOr(std::string_view key, float fallback) const;
    // The element of this id, at any depth below this one.
    const SvgElement& Find(std::string_view id) const;

    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<SvgElement> children;
    // From its own units to those of the root: its `transform`, after those of the groups around it.
    Affine toRoot;
};

// The path data that draws a shape's outline: of a <path>, a <rect> with its rounded corners, a <circle>, an
// <ellipse>, a <line>, a <polyline> or a <polygon>. Empty for an element that is no shape.
std::string SvgShapeData(const SvgElement& shape);

// The width and height of a sheet by the `viewBox` of its root, which must start at 0 0.
Vec2 SvgSheetSize(std::string_view viewBox);
