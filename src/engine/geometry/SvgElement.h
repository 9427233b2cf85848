#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// An element of an SVG file, for reading its geometry and marks. What is missing or broken is a `ContentError`.
struct SvgElement {
    // The root.
    static SvgElement Parse(std::string_view text);

    // `fill`, `fill-rule`, `stroke` and `stroke-width` are also taken from the elements around it.
    const std::string& Attribute(std::string_view key) const;
    std::string AttributeOr(std::string_view key, std::string fallback) const;
    float Number(std::string_view key) const;
    const SvgElement& Child(std::string_view id) const;

    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<SvgElement> children;
};
