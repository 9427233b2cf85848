/*
 * Reads, writes, copies and searches the fields that a value lists in Describe, and parses the
 * plain value types. A Fields holds untyped pointers into the described value, each with the
 * functions for its type, so it must not outlive that value. In a tree copy, CopyFrom assigns the
 * values first and Remap then turns references to originals into references to their copies.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace {

// The one object of that name at or below `scope`, or null.
Object* FindOnly(Object& scope, std::string_view name) {
    Object* found = nullptr;
    scope.ForEach([&](Object& object) {
        if (object.name != name) return;
        // A second match is an error, not a choice, so that content never binds to whichever
        // object happens to come first.
        if (found) throw ContentError(fmt::format("\"{}\" may be {} or {}", name, found->Path(), object.Path()));
        found = &object;
    });
    return found;
}

std::vector<float> Numbers(const Json& json, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    for (const Json& item : json.AsArray()) numbers.push_back(item.AsFloat());
    if (numbers.size() < fewest || numbers.size() > most) {
        throw ContentError(fmt::format("expected {} numbers, found {}", most, numbers.size()));
    }
    return numbers;
}

}  // namespace

Object& ReadContext::Resolve(std::string_view reference) const {
    if (!object) throw ContentError("an asset cannot refer to an object");
    if (reference == ".") return *object;

    // Without a slash `end` is npos: the whole reference is the first name and the second loop
    // does not run.
    std::size_t end = reference.find('/');
    Object* found = nullptr;
    // Climbs until some scope contains the first name, so the nearest match wins. A name that is
    // ambiguous in a near scope throws before wider ones are tried.
    for (Object* scope = object; scope && !found; scope = scope->Parent()) {
        found = FindOnly(*scope, reference.substr(0, end));
    }
    // Goes down only. In "Panel/Close" `end` is 5, so the next name starts at 6. If "Close" is not
    // below the Panel that was found, no other Panel is tried.
    while (found && end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = reference.find('/', start);
        found = FindOnly(*found, reference.substr(start, end - start));
    }
    if (!found) throw ContentError(fmt::format("there is no object \"{}\"", reference));
    return *found;
}

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

void Fields::Read(const Json& json, const ReadContext& context, std::string_view ignoredKey) const {
    // Follows the order of the JSON, not that of Describe. Fields that the JSON does not mention
    // are left as they are.
    for (const auto& member : json.AsObject()) {
        if (const Field* field = Find(member.first)) {
            // Puts the field's name in front of an error, so that nested records and lists build
            // up a path to the faulty place.
            InContent(field->name, [&] { field->type->read(field->value, member.second, context); });
        } else if (!context.isSavedRecord && member.first != ignoredKey) {
            throw ContentError("there is no field " + member.first);
        }
    }
    if (context.isSavedRecord) return;
    for (const Field& field : fields) {
        if (field.isRequired && json.At(field.name).IsNull()) {
            throw ContentError(fmt::format("\"{}\" cannot be null", field.name));
        }
    }
}

// A field whose Codec has no Write still gets its member, with an empty Json as the value.
Json Fields::Write() const {
    Json::Members members;
    for (const Field& field : fields) members.emplace_back(field.name, field.type->write(field.value));
    return members;
}

void Fields::CopyFrom(const Fields& source) const {
    // Pairs fields by position and casts both sides to the same type, so both must come from the
    // same Describe, listing the same fields in the same order.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].type->assign(fields[i].value, source.fields[i].value);
}

void Fields::Remap(const CopyMap& copies) const {
    for (const Field& field : fields) field.type->remap(field.value, copies);
}

// Has an entry for every field; the pointer is null for a field that is not a Ref or is an empty
// one.
std::vector<std::pair<std::string_view, Entity*>> Fields::References() const {
    std::vector<std::pair<std::string_view, Entity*>> references;
    for (const Field& field : fields) references.emplace_back(field.name, field.type->target(field.value));
    return references;
}

// Null when there is no such action, which lets ActionList go on to the next component.
Callback<> Fields::FindAction(std::string_view name) const {
    for (const auto& [actionName, action] : actions) {
        if (actionName == name) return action;
    }
    return nullptr;
}

void* Fields::FindEvent(std::string_view name, const std::type_info& type) const {
    const auto found = std::ranges::find(events, name, &NamedEvent::name);
    if (found == events.end()) throw std::invalid_argument(fmt::format("there is no event \"{}\"", name));
    // The list is returned as void* and cast by the template in the header, so a wrong type has to
    // be stopped here.
    if (*found->type != type) {
        throw std::invalid_argument(
            fmt::format("the event \"{}\" is a {}, not a {}", name, TypeName(*found->type), TypeName(type)));
    }
    return found->list;
}

void ParseValue(Vec2& value, const Json& json) {
    // Parentheses matter: they make two copies of the number, so 3 becomes {3, 3}.
    const std::vector<float> n = json.IsNumber() ? std::vector(2, json.AsFloat()) : Numbers(json, 2, 2);
    value = {n[0], n[1]};
}

void ParseValue(Vec3& value, const Json& json) {
    const std::vector<float> n = json.IsNumber() ? std::vector(3, json.AsFloat()) : Numbers(json, 2, 3);
    // With two numbers z keeps its value: [1, 2] read into {0, 0, 5} gives {1, 2, 5}.
    value = {n[0], n[1], n.size() == 3 ? n[2] : value.z};
}

void ParseValue(Rect& value, const Json& json) {
    const std::vector<float> n = Numbers(json, 4, 4);
    value = {{n[0], n[1]}, {n[2], n[3]}};
}

void ParseValue(Color& value, const Json& json) {
    const std::optional<Color> color = Color::Parse(json.AsString());
    if (!color) throw ContentError(json.Dump() + " is not a colour");
    value = *color;
}

void ParseValue(Color32& value, const Json& json) {
    // Goes through Color, so both types accept the same texts and report the same error.
    Color color;
    ParseValue(color, json);
    value = Color32::From(color);
}

void ParseValue(LayerMask& value, const Json& json) {
    std::vector<Layer> layers;
    // Read into a list of its own first, so a bad layer name throws before the mask is changed.
    // Layers refer to no object, so an empty context is enough.
    Codec<std::vector<Layer>>::Read(layers, json, ReadContext());
    value = {};
    for (const Layer layer : layers) value.Add(layer);
}

void ThrowUnknownMember(const std::string& name, const std::type_info& enumeration) {
    throw ContentError(fmt::format("\"{}\" is not a {}", name, TypeName(enumeration)));
}
