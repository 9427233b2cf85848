#include "engine/geometry/SvgElement.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/assets/Content.h"

namespace {

constexpr int DeepestNesting = 64;
constexpr const char* InheritedKeys[] = {"fill", "fill-rule", "stroke", "stroke-width"};

SvgElement Convert(const pugi::xml_node& node, const SvgElement& parent, int depth) {
    if (depth > DeepestNesting) throw ContentError("elements are nested too deeply");
    SvgElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const char* key : InheritedKeys) {
        if (const auto found = parent.attributes.find(key); found != parent.attributes.end()) {
            element.attributes.insert(*found);
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, element, depth + 1));
    }
    return element;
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
    const std::string& text = Attribute(key);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || *end != 0 || !std::isfinite(value)) {
        throw ContentError(fmt::format("\"{}\" is not a number", key));
    }
    return value;
}

const SvgElement& SvgElement::Child(std::string_view id) const {
    for (const SvgElement& child : children) {
        if (child.AttributeOr("id", "") == id) return child;
    }
    throw ContentError(fmt::format("there is no element \"{}\"", id));
}
