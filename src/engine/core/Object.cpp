/*
 * Keeps the tree of objects, in which a parent owns its children and an object its components.
 * Activity flows down: a change of flag, of parent or of life ends in `SyncActivity`, which
 * updates the flags of the subtree and then lets the changed components run their hooks.
 * Destruction is queued by `Destroy` or done at once by `DestroyNow`, which moves the detached
 * subtree to the world's graveyard. Hooks may change the tree, so `DestroyNow` checks its own life
 * again after them.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Names.h"
#include "engine/core/World.h"

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    return (parent ? *parent : *World::Current().scene).NewChild(std::move(name));
}

Object& Object::CreateTemplate(std::string name) { return World::Current().templates->NewChild(std::move(name)); }

Object& Object::NewChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.isActiveInTree = isActiveInTree;
    return child;
}

void Object::Destroy() {
    // The flag keeps a second call from queueing the object twice.
    if (!std::exchange(isDoomed, true)) World::Current().doomed.emplace_back(this);
}

void Object::DestroyNow() {
    if (isDying || !IsAlive()) return;
    // A dying object counts as inactive, so the next step disables the subtree before the destroy
    // hooks run. The mark also stops a hook from destroying or moving this object again.
    isDoomed = isDying = true;
    SyncActivity();
    for (Component* component : GetAllInChildren<Component>()) component->RunDestroyHook();
    // A hook may have destroyed an ancestor, and this object with it.
    if (!IsAlive()) return;
    // Nothing is expired here until the hooks are done, so they can still use the rest of the
    // subtree.
    ForEach([](Object& object) {
        for (const auto& component : object.components) component->Expire();
        object.Expire();
    });
    World::Current().graveyard.push_back(Detach());
}

void Object::KeepAcrossScenes() { SetParent(World::Current().kept.get()); }

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) SyncActivity();
}

void Object::SyncActivity() {
    // Every flag is set before the first hook runs, so a hook can find and use the objects that wake with it.
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    for (Component* component : changed) component->Sync();
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool active = isActiveSelf && !isDying && parent && parent->isActiveInTree;
    // An unchanged flag ends the walk: the flags below depend on this one and cannot have changed
    // either.
    if (std::exchange(isActiveInTree, active) == active) return;
    for (const auto& component : components) {
        // Routines stop while the flags are collected, before any `OnDisable` runs.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children) child->CollectActivityChanges(changed);
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (!newParent) newParent = World::Current().scene.get();
    if (newParent == parent || isDying || !IsAlive()) return;
    // An object counts as inside itself, so making it its own parent throws too.
    if (newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");

    // Read before the move, since the world placement depends on the parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    MoveUnder(*newParent);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = newParent->WorldScale();
        // World scale 2 under a parent of scale 4 needs a local scale of 0.5. A parent squashed to
        // zero on some axis allows no such division, and the local scale then stays.
        if (std::isnormal(parentScale.x * parentScale.y * parentScale.z)) SetLocalScale(scale / parentScale);
    }
    // Comes last, so that hooks woken by the new parent see the final placement.
    SyncActivity();
}

// Needs a parent. The caller becomes the owner, and dropping the result destroys the object.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::MoveUnder(Object& newParent) {
    newParent.children.push_back(Detach());
    parent = &newParent;
    InvalidatePlacement();
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

// Searches depth first and leaves out this object itself: a match deep under the first child wins
// over the second child.
Object* Object::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

std::size_t Object::SiblingIndex() const {
    // From the back: it is the newest children that come and go.
    std::size_t index = parent ? parent->children.size() - 1 : 0;
    while (index > 0 && parent->children[index].get() != this) --index;
    return index;
}

// The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C. An
// index past the end means last.
void Object::SetSiblingIndex(std::size_t index) {
    Object* const sameParent = parent;
    if (!sameParent) return;
    std::unique_ptr<Object> self = Detach();
    auto& siblings = sameParent->children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    parent = sameParent;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before `Sync`, which reads it. On an active object `OnCreate` has run by the time `Add`
    // returns.
    added.object = this;
    added.Sync();
    return added;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + TypeName(type));
}
