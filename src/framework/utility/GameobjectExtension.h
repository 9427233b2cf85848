#pragma once

#include "engine/core/Component.h"

// Steps on a component's object. Each answers with the component, so that they can be chained.

namespace Extenstions::GameObject::ExtensionGameObject {

template <std::derived_from<Component> T>
T& SetActive(T& component, bool isActive) {
    component.GetObject().SetActive(isActive);
    return component;
}

}  // namespace Extenstions::GameObject::ExtensionGameObject

namespace ExtensionGameObject = Extenstions::GameObject::ExtensionGameObject;

namespace GameobjectExtension {

// Keeps the local position, scale and rotation.
Object& SetParent(Object& object, Object* parent);

template <std::derived_from<Component> T>
T& SetParent(T& component, Object* parent) {
    SetParent(component.GetObject(), parent);
    return component;
}

template <std::derived_from<Component> T>
T& SetLocalPostion(T& component, Vec3 position) {
    component.GetObject().SetLocalPosition(position);
    return component;
}

// At the end of the frame.
void DestroyAllChild(const Object& object);
// Gives pooled children back, and destroys the others.
void DespawnAllChild(const Object& object);

}  // namespace GameobjectExtension
