/*
 * Gives renderers their shared settings, their own materials and the tint they draw with.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"

void Renderer::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("materials", materials);
}

// A first material that this renderer did not make is cloned, so changes do not reach others that
// share it. Later calls return the same copy, until another material is put first in the list.
Material& Renderer::OwnMaterial() {
    if (materials.empty()) materials.emplace_back();
    AssetRef<Material>& first = materials.front();
    if (!first || first != ownMaterial) first = ownMaterial = first ? first->Clone() : MakeAsset<Material>();
    return *first;
}

Material& Renderer::PropertyBlock() {
    if (!propertyBlock) propertyBlock = MakeAsset<Material>();
    return *propertyBlock;
}

Color Renderer::MaterialColor(std::size_t index) const {
    if (propertyBlock && propertyBlock->HasColor("_Color")) return propertyBlock->GetColor("_Color");
    return index < materials.size() && materials[index] ? materials[index]->GetColor("_Color") : Color::White();
}

Color Renderer::Tint(const DrawContext& context, std::size_t index) const {
    return color * MaterialColor(index) * Color::White().WithAlpha(context.alpha);
}

// `toScreen` starts from the object's own space, so undoing the object's placement first leaves
// world to screen.
std::optional<Affine> Renderer::WorldToScreen(const DrawContext& context) const {
    const std::optional<Affine> toLocal = GetObject().WorldAffine().Inverse();
    if (!toLocal) return std::nullopt;
    return context.toScreen * *toLocal;
}
