/*
 * Fits outermost canvases to the window or camera and keeps canvases and groups known to the UI
 * registry. An object's role lasts from creation to destruction, while the registry's list of
 * canvases holds only the enabled ones.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/Viewport.h"
#include "engine/ui/UiRegistry.h"

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("sortingLayer", sortingLayer);
    fields.Optional("camera", camera);
}

void Canvas::Fit() {
    Object& object = GetObject();
    const Vec2 size = Viewport::LayoutSize();
    const Rect covered = camera ? camera->VisibleWorld() : Rect::Around({0, 0}, size);
    const float parentScale = object.Parent() ? object.Parent()->WorldScale().y : 1;
    // Leaves the object as it was when there is nothing to cover, and keeps the division by the
    // parent's scale below from being one by zero.
    if (covered.IsEmpty() || parentScale == 0) return;
    object.SetPivot(Vec2(0.5f));
    object.SetSize(size);
    // Scales layout units to the height covered, then cancels the parent's scale. A layout 1000
    // high under a camera that sees 10 units gets 0.01, or 0.005 if the parent is scaled by 2.
    object.SetLocalScale(covered.Height() / size.y / parentScale);
    object.SetPosition(Vec3(covered.Center(), 0));
}

void Canvas::OnCreate() {
    UiRegistry::Current().ChangeRoles(GetObject(), [this](UiRoles& roles) { roles.canvas = this; });
}

void Canvas::OnEnable() {
    UiRegistry::Current().canvases.push_back(this);
    const Object* parent = GetObject().Parent();
    // The search starts at the parent so that the canvas does not find itself. A nested one keeps
    // the size and place it was given.
    if (!parent || !parent->GetInParents<Canvas>()) Fit();
}

void Canvas::OnDisable() { std::erase(UiRegistry::Current().canvases, this); }

void Canvas::OnDestroy() {
    UiRegistry::Current().ChangeRoles(GetObject(), [](UiRoles& roles) { roles.canvas = nullptr; });
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::OnCreate() {
    UiRegistry::Current().ChangeRoles(GetObject(), [this](UiRoles& roles) { roles.group = this; });
}

void CanvasGroup::OnDestroy() {
    UiRegistry::Current().ChangeRoles(GetObject(), [](UiRoles& roles) { roles.group = nullptr; });
}
