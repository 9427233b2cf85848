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
    // The element of this id, at any depth below this one.
    const SvgElement& Find(std::string_view id) const;

    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<SvgElement> children;
    // From its own units to those of the root: its `transform`, after those of the groups around it.
    Affine toRoot;
};

// The width and height of a sheet by the `viewBox` of its root, which must start at 0 0.
Vec2 SvgSheetSize(std::string_view viewBox);
