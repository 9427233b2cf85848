#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

// The component and data-asset types that content may name. A type's name is its full name: "MyLib.AudioManager".
class Types {
public:
    template <class... T>
    static void Register() {
        (Add(
             typeid(T), +[]() -> std::unique_ptr<Entity> { return std::make_unique<T>(); }),
         ...);
    }

    static std::unique_ptr<Component> NewComponent(const std::string& name);
    static std::unique_ptr<Component> NewComponent(const std::type_info& type);
    static std::unique_ptr<Asset> NewAsset(const std::string& name);

    using Factory = std::unique_ptr<Entity> (*)();

private:
    static void Add(const std::type_info& type, Factory factory);
};
