/*
 * Keeps colours, textures and texture scales in maps by property name. Reading a missing property
 * gives a fallback and adds no entry, while setting one creates or replaces it.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace {

template <class Properties, class T>
T ValueOr(const Properties& properties, std::string_view property, T fallback) {
    const auto found = properties.find(property);
    return found == properties.end() ? fallback : found->second;
}

}  // namespace

void Material::Describe(Fields& fields) {
    fields.Optional("name", name);
    // The subscripts create the entries that they name, so `HasColor` holds for both colours after
    // this, whether or not content sets them.
    fields.Optional("_Color", colors["_Color"]);
    fields.Optional("_OverlayColor", colors["_OverlayColor"]);
    fields.Optional("_OverlayTex", textures["_OverlayTex"]);
    // Starts a missing scale at 1 but leaves one that is already there.
    fields.Optional("_OverlayTexScale", textureScales.try_emplace("_OverlayTex", 1.0f).first->second);
}

// Copies member by member, so a new member must be added here as well or clones will lack it.
AssetRef<Material> Material::Clone() const {
    const AssetRef<Material> copy = MakeAsset<Material>();
    copy->name = name;
    copy->colors = colors;
    copy->textures = textures;
    copy->textureScales = textureScales;
    return copy;
}

Color Material::GetColor(std::string_view property) const { return ValueOr(colors, property, Color::White()); }
void Material::SetColor(std::string_view property, Color color) { colors[std::string(property)] = color; }

AssetRef<Sprite> Material::GetTexture(std::string_view property) const {
    return ValueOr(textures, property, AssetRef<Sprite>());
}

void Material::SetTexture(std::string_view property, AssetRef<Sprite> picture) {
    textures[std::string(property)] = std::move(picture);
}

Vec2 Material::GetTextureScale(std::string_view property) const { return ValueOr(textureScales, property, Vec2(1)); }
void Material::SetTextureScale(std::string_view property, Vec2 scale) { textureScales[std::string(property)] = scale; }

Tween Material::Fade(std::string property, float alpha, float duration) {
    const auto get = [this, property] { return GetColor(property).a; };
    // Reads the colour afresh at each step, so a change to its other channels during the fade is
    // kept. Both closures hold a bare pointer to the material, which must outlive their use.
    const auto set = [this, property](float value) { SetColor(property, GetColor(property).WithAlpha(value)); };
    return Tweens::To(*this, get, set, alpha, duration);
}
