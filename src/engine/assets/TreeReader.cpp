/*
 * Turns JSON into objects in two stages. Parsing makes a tree of `Node` values, in which placed
 * templates are copied in and overrides merged, and each template file's result is kept in the
 * application's slot. `Builder` then creates all objects and components from the nodes and reads
 * the component fields last. Templates and scenes share both stages, but a scene is parsed anew at
 * each read.
 */
#include "engine/assets/TreeReader.h"

#include <map>

#include "engine/assets/Fields.h"
#include "engine/assets/Types.h"
#include "engine/core/AppSlot.h"

namespace {

// An object as its file gives it, with placed templates and their overrides folded in.
struct Node {
    // May be empty, as for a scene's root; `Builder` then leaves the name that the object was
    // created with.
    std::string name;
    // The files that had a say in it, for errors.
    std::string files;
    // Everything that `Patch` does not handle itself, unknown keys included; `SetProperty` refuses
    // those when the object is built.
    Json properties = Json::Members();
    // Keyed by component type, so a later mention of a type changes the earlier component and does
    // not add a second one.
    Json components = Json::Members();
    std::vector<Node> children;
};

struct ParsedTemplates {
    // An entry is empty while its file is being parsed.
    std::map<std::string, std::optional<Node>> byPath;
};

Node ParseNode(const Json& json, const std::string& file);

// The returned reference points into the map, whose entries do not move when other templates are
// added.
const Node& ParseTemplate(const std::string& path) {
    auto& parsed = AppSlot<ParsedTemplates>().byPath;
    // The empty entry is claimed before parsing so that cycles show. If a.json places b.json and
    // b.json places a.json, the second request for a.json finds its entry still empty and throws.
    const auto [entry, isNew] = parsed.try_emplace(path);
    if (!isNew && !entry->second) throw ContentError(path + " contains itself");
    if (!isNew) return *entry->second;
    try {
        const Json json = Content::ReadJson(path);
        return entry->second.emplace(InContent(path, [&] { return ParseNode(json, path); }));
    } catch (...) {
        // Withdraws the claim, as a later attempt would otherwise report a cycle and not the real
        // error.
        parsed.erase(entry);
        throw;
    }
}

// Searches depth first and never matches `node` itself. With children A and X, where A also holds
// an X, the one inside A is found first.
Node* FindBelow(Node& node, std::string_view name) {
    for (Node& child : node.children) {
        if (child.name == name) return &child;
        if (Node* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// Merges field by field, one level deep: {"A": {"x": 1, "y": 2}} changed by {"A": {"y": 5}} gives
// x 1 and y 5. A field whose value is a list or an object is replaced whole.
void MergeComponents(Json& components, const Json& changes) {
    for (const auto& [type, fields] : changes.AsObject()) {
        const Json* earlier = components.Find(type);
        Json merged = earlier ? *earlier : Json::Members();
        for (const auto& [field, value] : fields.AsObject()) merged.Set(field, value);
        components.Set(type, std::move(merged));
    }
}

void Patch(Node& node, const Json& json, const std::string& file);

void ApplyOverrides(Node& node, const Json& overrides, const std::string& file) {
    for (const auto& entry : overrides.AsObject()) {
        Node* target = FindBelow(node, entry.first);
        if (!target) throw ContentError("there is no object \"" + entry.first + "\" to override");
        // The target is patched like any node, so an override can itself rename, add children or
        // hold further overrides.
        InContent(entry.first, [&] { Patch(*target, entry.second, file); });
    }
}

void Patch(Node& node, const Json& json, const std::string& file) {
    // The newest file comes first: a crate.json placed in level.json gives "level.json over
    // crate.json".
    node.files = node.files.empty() ? file : file + " over " + node.files;
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "name") {
            node.name = value.AsString();
        } else if (key == "components") {
            MergeComponents(node.components, value);
        } else if (key == "children") {
            // Children are added after those from the template and replace none of them.
            for (const Json& child : value.AsArray()) node.children.push_back(ParseNode(child, file));
        } else if (key == "overrides") {
            ApplyOverrides(node, value, file);
        } else if (key != "template") {
            node.properties.Set(key, value);
        }
    }
}

Node ParseNode(const Json& json, const std::string& file) {
    const Json* name = json.Find("name");
    return InContent(name ? name->AsString() : "an object", [&] {
        const Json* placed = json.Find("template");
        // This copies the stored template, so patching the node leaves the shared one as its file
        // gave it.
        Node node = placed ? ParseTemplate(placed->AsString()) : Node();
        Patch(node, json, file);
        return node;
    });
}

Rect ReadAnchors(const Json& json) {
    // In these anchors x runs from 0 at the left to 1 at the right, and y from 0 at the bottom to
    // 1 at the top.
    static const std::map<std::string_view, Rect> named = {
        {"center", Rect::At({0.5f, 0.5f})}, {"top", Rect::At({0.5f, 1})},      {"bottom", Rect::At({0.5f, 0})},
        {"left", Rect::At({0, 0.5f})},      {"right", Rect::At({1, 0.5f})},    {"top-left", Rect::At({0, 1})},
        {"top-right", Rect::At({1, 1})},    {"bottom-left", Rect::At({0, 0})}, {"bottom-right", Rect::At({1, 0})},
        {"stretch", {{0, 0}, {1, 1}}},      {"stretch-top", {{0, 1}, {1, 1}}}, {"stretch-bottom", {{0, 0}, {1, 0}}},
    };
    Rect anchors;
    // Anything but a string is read as a rectangle written out in full.
    if (!json.IsString()) {
        ParseValue(anchors, json);
        return anchors;
    }
    const auto found = named.find(json.AsString());
    if (found == named.end()) throw ContentError(json.Dump() + " is not an anchor");
    return found->second;
}

// `value` is the starting point that the codec reads over, so whatever the codec leaves alone
// keeps it; a scale starts from 1 and not from 0.
template <class T>
T ReadAs(const Json& json, T value = {}) {
    Codec<T>::Read(value, json, ReadContext());
    return value;
}

void SetProperty(Object& object, std::string_view key, const Json& json) {
    if (key == "active") return object.SetActive(json.AsBool());
    if (key == "position") return object.SetLocalPosition(ReadAs<Vec3>(json));
    if (key == "scale") return object.SetLocalScale(ReadAs(json, Vec3(1)));
    // Content gives a single number, the turn about the z axis.
    if (key == "rotation") return object.SetLocalRotation(FromEuler({0, 0, json.AsFloat()}));
    if (key == "anchor") return object.SetAnchors(ReadAnchors(json));
    if (key == "pivot") return object.SetPivot(ReadAs<Vec2>(json));
    if (key == "size") return object.SetSizeDelta(ReadAs<Vec2>(json));
    if (key == "layer") {
        object.layer = ReadAs<Layer>(json);
    } else if (key == "tag") {
        object.tag = json.AsString();
    } else {
        throw ContentError("an object has no such property");
    }
}

// Makes the objects first and reads the fields afterwards, when everything that they can refer to exists.
class Builder {
public:
    void Build(const Node& node, Object& object) {
        if (!node.name.empty()) object.name = node.name;
        // A child starts with its parent's layer, and its own "layer" may then replace it. This
        // passes down the whole tree because an object's properties are set before its children
        // are built.
        if (object.Parent()) object.layer = object.Parent()->layer;
        InContent(Place(node, object), [&] {
            for (const auto& property : node.properties.AsObject()) {
                InContent(property.first, [&] { SetProperty(object, property.first, property.second); });
            }
            // "position" is the anchored position, whatever anchors came before it.
            const Json* position = node.properties.Find("position");
            if (position) object.SetAnchoredPosition(Vec2(ReadAs<Vec3>(*position)));
            for (const auto& [type, fields] : node.components.AsObject()) {
                // These pointers lead into the `Node` tree, which must stay alive and unchanged
                // until `ReadFields` is done.
                pending.push_back({&node, &object.Add(Types::NewComponent(type)), &fields});
            }
        });
        for (const Node& child : node.children) Build(child, Object::Create("", &object));
    }

    void ReadFields() const {
        for (const Pending& entry : pending) {
            Component& component = *entry.component;
            try {
                // "enabled" applies to components of every type, so it is read here, apart from
                // the fields that a type describes.
                if (const Json* enabled = entry.fields->Find("enabled")) component.SetEnabled(enabled->AsBool());
                Fields::Of(component).Read(*entry.fields, ReadContext{&component.GetObject()}, "enabled");
            } catch (const std::exception& error) {
                // Any failure is reported with all the files that shaped the node and the
                // component's path, since merged fields no longer tell which file they came from.
                throw ContentError(Place(*entry.node, component) + ": " + error.what());
            }
        }
    }

private:
    struct Pending {
        const Node* node;
        Component* component;
        const Json* fields;
    };

    static std::string Place(const Node& node, const Entity& entity) { return node.files + ": " + entity.Path(); }

    std::vector<Pending> pending;
};

void Build(const Node& node, Object& root) {
    Builder builder;
    builder.Build(node, root);
    builder.ReadFields();
}

}  // namespace

void ReadTemplateTree(const std::string& path, Object& root) { Build(ParseTemplate(path), root); }

void ReadSceneTree(const std::string& path, Object& root) {
    const Json json = Content::ReadJson(path);
    // Stands for the scene's root and has no name or properties of its own, so `root` is changed
    // only by gaining children.
    Node scene;
    InContent(path, [&] {
        for (const Json& object : json.At("objects").AsArray()) scene.children.push_back(ParseNode(object, path));
        // Since "objects" is one of the members, a count above 1 means that there is some other
        // key.
        if (json.AsObject().size() > 1) throw ContentError("a scene holds \"objects\" and nothing else");
    });
    Build(scene, root);
}

// The caller gets a bare reference and must keep hold of the tree: a load stores it in `staged`, a
// template in `roots`, and `Instantiate` gives it a parent.
Object& BuildDormant(std::string name, const std::function<void(Object&)>& fill) {
    Object& root = Object::CreateTemplate(std::move(name));
    try {
        fill(root);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}
