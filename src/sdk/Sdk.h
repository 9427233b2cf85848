#pragma once

#include <memory>
#include <utility>

#include "engine/core/AppSlot.h"
#include "engine/core/Ref.h"

// How the game reaches an outside service: by its interface, whatever stands behind it.
namespace Sdk {

// Puts a new implementation behind the interface, until the application ends.
template <class Interface, class Implementation, class... Args>
Implementation& Install(Args&&... args) {
    const auto implementation = std::make_shared<Implementation>(std::forward<Args>(args)...);
    AppSlot<std::shared_ptr<Interface>>() = implementation;
    return *implementation;
}

// Throws when nothing is installed.
template <class Interface>
Interface& Get() {
    const auto& implementation = AppSlot<std::shared_ptr<Interface>>();
    if (!implementation) ThrowEmptyReference(typeid(Interface));
    return *implementation;
}

}  // namespace Sdk
