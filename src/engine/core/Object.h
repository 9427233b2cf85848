#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Component;

// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

// A node of the scene's tree: a place, a rectangle and some components. Its parent owns it.
class Object final : public Entity {
public:
    // A new, active object at its parent's origin; without a parent it goes to the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    // The root of a new template: a tree that is only copied, and whose hooks never run.
    static Object& CreateTemplate(std::string name);
    ~Object() override;

    // At the end of the frame.
    void Destroy();
    void DestroyNow();
    // True from `Destroy` on. Such an object is no longer drawn or laid out.
    bool IsDoomed() const { return isDoomed; }
    // Moves it to the top of the tree, where scene changes leave it alone.
    void KeepAcrossScenes();

    std::string Path() const override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // Activity

    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInTree() const { return isActiveInTree; }

    // The tree

    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Object* newParent, Keep keep = Keep::World);
    // Also true of the object itself.
    bool IsInside(const Object& ancestor) const;
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t index) const { return *children.at(index); }
    // A copy of the list, so the children may be moved or destroyed on the way through it.
    std::vector<Object*> Children() const;
    // The first descendant of that name, in tree order.
    Object* Find(std::string_view descendantName) const;
    std::size_t SiblingIndex() const;
    // An index past the end makes it the last child.
    void SetSiblingIndex(std::size_t index);

    // Calls `visit` with this object and all below it, in tree order. The tree must not change meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (const auto& child : children) child->ForEach(visit);
    }

    // Components

    // On an active object its `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The first component that is a T, which may be a base class or an interface; or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // As `Get`, but throws where there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    // The nearest T on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // Every T on this object and below it, inactive ones too, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        ForEach([&all](Object& object) {
            for (const auto& component : object.components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    // Placement. y points up. Names without "Local" are in the world's space.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Affine WorldAffine() const { return Affine::Flatten(WorldMatrix()); }
    Vec3 ToWorld(Vec3 localPoint) const;
    // Zero where the object is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The rectangle, for the UI. The anchors mark a box in the parent's rectangle, as fractions of it. The object's
    // size is that box's plus `SizeDelta`, and its pivot lies `AnchoredPosition` from the like point of the box.
    // A scene object has an empty rectangle, and its anchored position is its local position.

    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& fractions);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);
    Vec2 AnchoredPosition() const { return Vec2(anchoredPosition); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 newSize);
    // Around the object's own origin, which is its pivot.
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    // Makes it fill its parent.
    void Stretch();

    // Takes the anchors, the rectangle and the local placement of another object.
    void CopyPlacement(const Object& other);

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name);
    Object& NewChild(std::string childName);
    // These two move ownership only, and run no hook.
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& newParent);
    // Brings activity up to date from here down, and runs the hooks that follow from it.
    void SyncActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Vec2 AnchorPoint() const;
    void InvalidatePlacement();
    void UpdatePlacement() const;
    template <class T>
    void SetPlacement(T& field, const T& value);

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true, isActiveInTree = false;
    bool isDoomed = false, isDying = false;

    Vec3 anchoredPosition{0}, localScale{1};
    Quat localRotation{1, 0, 0, 0};
    Rect anchors = Rect::At(Vec2(0.5f));
    Vec2 pivot{0.5f}, sizeDelta{0};

    mutable bool isPlacementStale = true;
    mutable Vec2 size{0};
    mutable Mat4 worldMatrix{1};
};
