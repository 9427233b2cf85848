/*
 * Resolves a `Template` to its original tree and copies such trees. `Root` reads a file on first
 * use and shares the result, through the application's slot, with the other templates of that
 * path. `Instantiate` first copies the whole tree, noting each original and its twin in a
 * `CopyMap`, and then redirects the copied references with that map.
 */
#include "engine/assets/Template.h"

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/assets/TreeReader.h"
#include "engine/assets/Types.h"
#include "engine/core/AppSlot.h"

class CopyMap : public std::unordered_map<const Entity*, Entity*> {};

// An entity outside the copied tree has no entry and comes back unchanged, so references that lead
// out of the tree still point to the same entity.
Entity* CopyOf(const CopyMap& copies, Entity* original) {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

namespace {

struct TemplateFiles {
    std::map<std::string, Template::Loader> loaders;
    std::map<std::string, Ref<Object>> roots;
};

void ReadFile(const std::string& path, Object& root) {
    // The map is sorted and the first match wins, so the shorter of two matching prefixes is
    // taken: "a/" comes before "a/b/".
    for (const auto& entry : AppSlot<TemplateFiles>().loaders) {
        if (path.starts_with(entry.first)) return InContent(path, [&] { entry.second(path, root); });
    }
    ReadTemplateTree(path, root);
}

void CopyTree(const Object& original, Object& copy, CopyMap& copies) {
    copies[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    copy.CopyPlacement(original);
    for (const auto& source : original.Components()) {
        Component& component = *source;
        // `typeid` on a reference gives the component's dynamic type. That type must be
        // registered, or `NewComponent` throws.
        Component& twin = copy.Add(Types::NewComponent(typeid(component)));
        twin.SetEnabled(component.IsEnabled());
        // Copied references still point into the original tree until `Instantiate` remaps them.
        Fields::Of(twin).CopyFrom(Fields::Of(component));
        copies[&component] = &twin;
    }
    for (const Object* child : original.Children()) CopyTree(*child, Object::Create(child->name, &copy), copies);
}

}  // namespace

void Template::SetLoader(std::string folder, Loader loader) {
    AppSlot<TemplateFiles>().loaders[std::move(folder)] = std::move(loader);
}

Object& Template::Root() const {
    // A template with a path goes on to the shared tree, or reads it again, if its original has
    // been destroyed.
    if (original || path.empty()) return *original;
    // Reading may add other paths to this map; a `std::map` never moves its entries, so the
    // reference stays valid.
    Ref<Object>& root = AppSlot<TemplateFiles>().roots[path];
    if (!root) {
        root = BuildDormant(std::filesystem::path(path).stem(), [this](Object& fresh) { ReadFile(path, fresh); });
    }
    return *(original = root);
}

Object& Instantiate(const Template& source, Object* parent, const std::function<void(Object&)>& prepare) {
    const Object& original = source.Root();
    Object& copy = BuildDormant(original.name, [&](Object& root) {
        CopyMap copies;
        CopyTree(original, root, copies);
        // Remapping waits for the whole tree, since a field may refer to an object that is copied
        // later.
        for (Component* component : root.GetAllInChildren<Component>()) Fields::Of(*component).Remap(copies);
        if (prepare) prepare(root);
    });
    copy.SetParent(parent, Keep::Local);
    return copy;
}

void Codec<Template>::Read(Template& value, const Json& json, const ReadContext& context) {
    if (json.IsNull()) {
        // A text with an extension, such as "props/crate.json", is a path, and one without, such
        // as "Crate", is an object's name. An object name with a dot inside, such as "Crate.1",
        // would therefore count as a path.
        value = {};
    } else if (const std::string& text = json.AsString(); std::filesystem::path(text).has_extension()) {
        Content::Locate(text);
        value = Template(text);
    } else {
        value = context.Resolve(text);
    }
}
