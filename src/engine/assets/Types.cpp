/*
 * Creates components and assets through registered factories. `Add` files each factory under the
 * type's name, which content uses, and under its `type_index`, which serves for copying an
 * existing component. The public functions look it up through `Make` and turn a null result into a
 * `ContentError`.
 */
#include "engine/assets/Types.h"

#include <typeindex>
#include <unordered_map>

#include "engine/assets/Content.h"
#include "engine/core/AppSlot.h"
#include "engine/core/Names.h"

namespace {

struct Factories {
    std::unordered_map<std::string, Types::Factory> byName;
    std::unordered_map<std::type_index, Types::Factory> byType;
};

// Null where the key is unknown or names something that is not a T.
template <class T, class Map, class Key>
std::unique_ptr<T> Make(const Map& factories, const Key& key) {
    const auto found = factories.find(key);
    std::unique_ptr<Entity> made = found == factories.end() ? nullptr : found->second();
    // `made` gives up ownership only once the cast has succeeded, so an object of the wrong kind
    // is destroyed here. Components and assets share one table of names, so asking for a component
    // by an asset's name ends this way.
    return std::unique_ptr<T>(dynamic_cast<T*>(made.get()) ? static_cast<T*>(made.release()) : nullptr);
}

}  // namespace

void Types::Add(const std::type_info& type, Factory factory) {
    AppSlot<Factories>().byName[TypeName(type)] = factory;
    // Registering a type again just replaces its entries.
    AppSlot<Factories>().byType[type] = factory;
}

std::unique_ptr<Component> Types::NewComponent(const std::string& name) {
    auto component = Make<Component>(AppSlot<Factories>().byName, name);
    if (!component) throw ContentError("there is no component type " + name);
    return component;
}

std::unique_ptr<Component> Types::NewComponent(const std::type_info& type) {
    auto component = Make<Component>(AppSlot<Factories>().byType, std::type_index(type));
    if (!component) throw ContentError("the component type " + TypeName(type) + " is not registered");
    return component;
}

std::unique_ptr<Asset> Types::NewAsset(const std::string& name) {
    auto asset = Make<Asset>(AppSlot<Factories>().byName, name);
    if (!asset) throw ContentError("there is no asset type " + name);
    return asset;
}
