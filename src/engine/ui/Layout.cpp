/*
 * Gathers the children that count and lets the derived class's `Arrange` place them through
 * `Place`. Indexes passed to `Place` refer to that gathered list, not to the object's children,
 * and `placed` runs parallel to it.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiRegistry.h"

void Layout::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("centered", centered);
}

void Layout::Update() {
    const Object& object = GetObject();
    members.clear();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (child.IsActiveSelf() && !child.IsDoomed()) members.push_back(&child);
    }
    placed.resize(members.size());
    Arrange(members);
}

// For a width of 200 in a rectangle from -150 to 150, this is -100 when centered, and -140 from
// the left with a padding of 10.
float Layout::LeftEdge(float width) const {
    const Rect rect = GetObject().LocalRect();
    return centered ? rect.Center().x - width / 2 : rect.min.x + padding.x;
}

void Layout::Place(std::size_t index, Vec2 center, Vec2 size) {
    Object& child = *members[index];
    const Rect box = Rect::Around(center, size), parentRect = GetObject().LocalRect();
    Placed& last = placed[index];
    // The child is compared too, since after a removal or reordering this index may belong to
    // another one.
    if (last.child == &child && last.box == box && last.parentRect == parentRect) return;
    last = {child, box, parentRect};
    child.SetSize(size);
    // An object's position is that of its pivot, so the pivot's point in the box is used. The
    // depth is kept.
    child.SetLocalPosition(Vec3(box.PointAt(child.Pivot()), child.LocalPosition().z));
}

void Layout::OnEnable() { UiRegistry::Current().layouts.push_back(this); }

void Layout::OnDisable() {
    std::erase(UiRegistry::Current().layouts, this);
    // With no memory of earlier places, the next update after enabling sets every child anew.
    placed.clear();
}
