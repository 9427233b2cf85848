/*
 * Draws a sprite, either plain or, when its first material has an overlay texture, with that as a
 * pattern.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite) return;
    const Affine artToScreen = context.toScreen * Affine::Scaling(Vec2(context.artUnit));
    const Material* material = materials.empty() ? nullptr : materials.front().Get();
    const AssetRef<Sprite> pattern = material ? material->GetTexture("_OverlayTex") : nullptr;
    if (!material || !pattern) return context.list.AddSprite(sprite, sprite->Bounds(), artToScreen, Tint(context));

    // The tiles are laid out in world space, so the pattern stays put while the object moves
    // across it. A texture scale of 4 shrinks the tiles to a quarter.
    const std::optional<Affine> worldToScreen = WorldToScreen(context);
    if (!worldToScreen) return;
    const Affine tileToScreen = *worldToScreen * Affine::Scaling(1.0f / material->GetTextureScale("_OverlayTex"));
    const Color tint = Tint(context) * material->GetColor("_OverlayColor");
    context.list.AddPattern(sprite, artToScreen, *pattern, tileToScreen, tint);
}

// At 100 art units to a world unit, a sprite 200 wide covers 2 at scale 1.
Rect SpriteRenderer::Bounds() const {
    if (!sprite) return Renderer::Bounds();
    return GetObject().WorldAffine() * Affine::Scaling(Vec2(1 / Sprite::ArtUnitsPerWorldUnit)) * sprite->Bounds();
}
