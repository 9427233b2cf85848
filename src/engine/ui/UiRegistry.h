#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/AppSlot.h"

class Canvas;
class CanvasGroup;
class Control;
class Layout;
class Object;
class RectClip;
class ScrollView;

// The components of one object that have a say over all that lies below it. They may be disabled.
struct UiRoles {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectClip* clip = nullptr;
    std::vector<Control*> controls;

    bool operator==(const UiRoles&) const = default;
};

// The toolkit's own index of its components, which spares every frame a search of the tree.
class UiRegistry {
public:
    static UiRegistry& Current() { return AppSlot<UiRegistry>(); }

    // Null for the many objects that have none.
    const UiRoles* RolesOf(const Object& object) const {
        const auto found = roles.find(&object);
        return found == roles.end() ? nullptr : &found->second;
    }
    template <class Change>
    void ChangeRoles(const Object& object, Change change) {
        UiRoles& changed = roles[&object];
        change(changed);
        if (changed == UiRoles()) roles.erase(&object);
    }

    // The running ones, in the order enabled.
    std::vector<Canvas*> canvases;
    std::vector<Layout*> layouts;
    std::vector<ScrollView*> scrollViews;

private:
    std::unordered_map<const Object*, UiRoles> roles;
};
