/*
 * Gathers the scene's enabled renderers by walking the object trees, sorts them, and has each draw
 * itself into the list under its mask.
 */
#include "engine/render/ScenePass.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float ArtUnit = 1 / Sprite::ArtUnitsPerWorldUnit;

struct Entry {
    Renderer* renderer;
    // The nearest above it, or null.
    const SpriteMask* mask;
};

// An object that is inactive, doomed or has a canvas is left out with everything below it. A mask
// reaches the children and not the renderers on its own object, and a nested mask replaces the
// outer one instead of narrowing it.
void Collect(const Object& object, const SpriteMask* mask, std::vector<Entry>& entries) {
    if (!object.IsActiveSelf() || object.IsDoomed() || object.Get<Canvas>()) return;
    const SpriteMask* childMask = mask;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            entries.push_back({renderer, mask});
        } else if (const auto* ownMask = dynamic_cast<SpriteMask*>(component.get())) {
            childMask = ownMask;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), childMask, entries);
}

void UseMask(DrawList& list, const SpriteMask* mask, const Affine& worldToScreen) {
    if (!mask) return list.ClearMask();
    const Affine artToScreen = worldToScreen * mask->GetObject().WorldAffine() * Affine::Scaling(Vec2(ArtUnit));
    list.SetMask(mask->sprite, artToScreen, mask->alphaCutoff);
}

}  // namespace

void DrawScene(DrawList& list, const Camera& camera) {
    std::vector<Entry> entries;
    for (const Object* root : World::Roots()) Collect(*root, nullptr, entries);
    // Stable, so that equal orders keep the tree order in which `Collect` found them.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.renderer->sortingOrder; });

    const Affine worldToScreen = camera.WorldToScreen();
    const SpriteMask* mask = nullptr;
    for (const Entry& entry : entries) {
        Guarded(entry.renderer, [&] {
            // Neighbours under the same mask share one setting of it; the list is told only when
            // the mask changes.
            if (std::exchange(mask, entry.mask) != entry.mask) UseMask(list, mask, worldToScreen);
            entry.renderer->Draw({list, worldToScreen * entry.renderer->GetObject().WorldAffine(), 1, ArtUnit});
        });
    }
    // Otherwise the last mask would still hold for what is added to the list next.
    list.ClearMask();
}
