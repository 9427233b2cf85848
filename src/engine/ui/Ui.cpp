/*
 * Answers where UI objects are on the screen, which of them a point hits and what is drawn. Walks
 * go down from each outermost canvas, and `Enter` updates an `Inherited` state at every object on
 * the way: transform, clip, alpha and nearest canvas. Drawing and raycasts collect what they find
 * with a copy of that state and sort it by canvas order, while visibility queries follow just one
 * path with `Reach`. Layout is a separate step, and positions are current only after it.
 */
#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/core/Pointer.h"
#include "engine/core/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRegistry.h"

namespace {

constexpr float DimmedAlpha = 0.55f;

// A raycast leaves out what lets it through, and only drawing sees the controls squashed and dimmed.
enum class Purpose { Query, Raycast, Drawing };

// What an object has from itself and from those above it.
struct Inherited {
    const Canvas* canvas = nullptr;
    Affine worldToScreen;
    Rect clip;
    float alpha = 1;

    Affine ToScreen(const Object& object) const { return worldToScreen * object.WorldAffine(); }
};

// Taken from the canvas and not from its camera, so the UI stands still while the camera moves.
Affine WorldToScreen(const Object& outermostCanvas) {
    // A canvas whose transform cannot be inverted counts as having none.
    return Viewport::LayoutToScreen() * outermostCanvas.WorldAffine().Inverse().value_or(Affine());
}

// Disabled canvases above count too, since the roles keep them. A canvas below a disabled one is
// therefore no root of its own, and is not walked.
bool IsOutermost(const Canvas& canvas) {
    const UiRegistry& registry = UiRegistry::Current();
    for (const Object* above = canvas.GetObject().Parent(); above; above = above->Parent()) {
        const UiRoles* roles = registry.RolesOf(*above);
        if (roles && roles->canvas) return false;
    }
    return true;
}

void ApplyLook(Inherited& state, const Control& control) {
    if (!control.interactable) state.alpha *= DimmedAlpha;
    const float scale = control.PressScale();
    if (scale == 1) return;
    const Object& object = control.GetObject();
    const Vec2 center = state.ToScreen(object) * object.LocalRect().Center();
    // Read from right to left: after the usual transform, moves the centre to the origin, scales,
    // and moves it back. As it changes the inherited transform, everything below the control
    // shrinks about the same point.
    state.worldToScreen =
        Affine::Moving(center) * Affine::Scaling(Vec2(scale)) * Affine::Moving(-center) * state.worldToScreen;
}

// Takes `state` from an object's parent to the object. False when nothing from there down matters.
bool Enter(Inherited& state, const Object& object, Purpose purpose) {
    if (!object.IsActiveInTree() || object.IsDoomed()) return false;
    if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return false;
    const UiRoles* roles = UiRegistry::Current().RolesOf(object);
    if (!roles) return true;

    // A disabled group has no effect, whereas a disabled canvas, below, hides its whole subtree.
    if (const CanvasGroup* group = roles->group; group && group->IsRunning()) {
        if (group->alpha <= 0 || (purpose == Purpose::Raycast && !group->blocksRaycasts)) return false;
        state.alpha *= Clamp01(group->alpha);
    }
    if (roles->canvas) {
        if (!roles->canvas->IsRunning()) return false;
        // Only the outermost canvas sets the transform; nested ones keep it.
        if (!state.canvas) state.worldToScreen = WorldToScreen(object);
        state.canvas = roles->canvas;
        // A nested canvas starts again from the whole viewport, so clips above it do not cut its
        // content. The object's own clip is applied after this and still counts.
        state.clip = Viewport::Area();
    }
    if (purpose == Purpose::Drawing) {
        for (const Control* control : roles->controls) ApplyLook(state, *control);
    }
    if (roles->clip && roles->clip->IsRunning()) {
        // Comes after the controls' look, so a squashed control's clip is squashed with it.
        state.clip = state.clip.ClippedTo(state.ToScreen(object) * object.LocalRect());
    }
    return true;
}

// As `Enter`, all the way from the top of the tree.
bool Reach(Inherited& state, const Object* object, Purpose purpose) {
    // Recurses to the top first, so that the state is built from the root downwards, and stops at
    // the first object that `Enter` refuses.
    return !object || (Reach(state, object->Parent(), purpose) && Enter(state, *object, purpose));
}

template <class Visit>
void Walk(Inherited state, Object& object, Purpose purpose, Visit& visit) {
    if (!Enter(state, object, purpose)) return;
    // An empty clip skips only the visit. The children are still walked, because a canvas among
    // them resets the clip.
    if (!state.clip.IsEmpty()) visit(object, state);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(state, object.Child(i), purpose, visit);
}

// Visits the objects that show, canvas by canvas and in tree order.
template <class Visit>
void WalkCanvases(Purpose purpose, Visit visit) {
    for (const Canvas* canvas : UiRegistry::Current().canvases) {
        Object& root = canvas->GetObject();
        Inherited state;
        // The objects above the root can still hide or fade it, so their state is gathered before
        // the walk.
        if (IsOutermost(*canvas) && Reach(state, root.Parent(), purpose)) Walk(state, root, purpose, visit);
    }
}

// Something that a walk came across.
template <class T>
struct Found {
    T* item;
    Inherited state;
};

template <class T>
void SortBackToFront(std::vector<Found<T>>& found) {
    // Has to be stable: canvases of equal order keep the order of the walk, in which parents come
    // before children and earlier siblings before later ones.
    std::ranges::stable_sort(found, {}, [](const Found<T>& entry) { return entry.state.canvas->sortingOrder; });
}

bool Covers(const Object& object, const Inherited& state, Vec2 position) {
    const Rect rect = object.LocalRect();
    if (rect.IsEmpty() || !state.clip.Contains(position)) return false;
    // Tests the point in the object's own space, so a rotated rectangle is hit by its true shape
    // and not by the box around it.
    const std::optional<Affine> toLocal = state.ToScreen(object).Inverse();
    return toLocal && rect.Contains(*toLocal * position);
}

bool IsTarget(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        if (!component->IsRunning()) return false;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->raycastTarget) return true;
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->WantsPointer();
    });
}

std::vector<Found<Renderer>> FindRenderers(Ui::Depth depth) {
    std::vector<Found<Renderer>> renderers;
    WalkCanvases(Purpose::Drawing, [&](const Object& object, const Inherited& state) {
        // Each renderer belongs to one of the two passes: negative orders go behind the scene,
        // zero and above over it. The nearest canvas decides, so a nested one may be in the other
        // pass than its parent.
        if ((state.canvas->sortingOrder < 0) != (depth == Ui::Depth::BehindScene)) return;
        for (const auto& component : object.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer && renderer->IsRunning()) renderers.push_back({renderer, state});
        }
    });
    SortBackToFront(renderers);
    return renderers;
}

}  // namespace

std::vector<Object*> Ui::Raycast(Vec2 position, const Canvas* within) {
    std::vector<Found<Object>> hits;
    WalkCanvases(Purpose::Raycast, [&](Object& object, const Inherited& state) {
        if (!Covers(object, state, position) || !IsTarget(object)) return;
        if (!within || object.IsInside(within->GetObject())) hits.push_back({&object, state});
    });
    SortBackToFront(hits);
    std::vector<Object*> objects;
    // The list is sorted back to front, and callers get the front first.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) objects.push_back(hit->item);
    return objects;
}

bool Ui::IsPointerOverUi() { return !Raycast(Pointer::Position()).empty(); }

Affine Ui::ToScreen(const Object& object) {
    const Object* outermost = nullptr;
    for (const Object* above = &object; above; above = above->Parent()) {
        // Keeps overwriting on the way up, so the topmost canvas remains.
        if (above->Get<Canvas>()) outermost = above;
    }
    return (outermost ? WorldToScreen(*outermost) : Viewport::LayoutToScreen()) * object.WorldAffine();
}

Vec2 Ui::ScreenToLocal(const Object& object, Vec2 position) {
    const std::optional<Affine> toLocal = ToScreen(object).Inverse();
    // An object flattened to no area has no inverse, and gets the origin of its space.
    return toLocal ? *toLocal * position : Vec2(0);
}

Rect Ui::ScreenRect(const Object& object) { return ToScreen(object) * object.LocalRect(); }

bool Ui::IsVisible(const Object& object) {
    Inherited state;
    // As a query this ignores `blocksRaycasts`, so an object that lets the pointer through still
    // counts as visible.
    return Reach(state, &object, Purpose::Query) && state.canvas && !state.clip.IsEmpty() &&
           state.clip.Overlaps(state.ToScreen(object) * object.LocalRect());
}

Rect Ui::VisibleRect(const Object& object) {
    Inherited state;
    if (!Reach(state, &object, Purpose::Query) || !state.canvas) return {};
    return state.clip.ClippedTo(state.ToScreen(object) * object.LocalRect());
}

// The order matters: canvases are fitted first, then layouts size and place objects within them.
void Ui::UpdateLayout() {
    const UiRegistry& registry = UiRegistry::Current();
    for (Canvas* canvas : registry.canvases) {
        if (IsOutermost(*canvas)) canvas->Fit();
    }
    // Backwards, so that an inner layout has sized its object before the outer one places it.
    std::for_each(registry.layouts.rbegin(), registry.layouts.rend(), [](Layout* layout) { layout->Update(); });
    // Comes last because a layout may have resized the content, as `RowLayout` does with
    // `fitWidth`, and the scroll range depends on that size.
    for (ScrollView* view : registry.scrollViews) view->PlaceContent();
}

void Ui::Draw(DrawList& list, Depth depth) {
    Rect clip = Viewport::Area();
    list.PushClip(clip);
    for (const Found<Renderer>& found : FindRenderers(depth)) {
        // Changes the clip only when it differs from the last one. Exactly one clip is pushed at
        // any time, so the pop at the end balances the list.
        if (found.state.clip != clip) {
            list.PopClip();
            list.PushClip(clip = found.state.clip);
        }
        const DrawContext context{list, found.state.ToScreen(found.item->GetObject()), found.state.alpha};
        Guarded(found.item, [&] { found.item->Draw(context); });
    }
    list.PopClip();
}
