#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

// Named properties of a look. "_Color" multiplies what is drawn. With "_OverlayTex", the shape is filled with that
// picture instead, repeated by its texture scale (times to a world unit) and tinted with "_OverlayColor".
class Material : public Asset {
public:
    // Content may set "name", the three properties above and "_OverlayTexScale".
    void Describe(Fields& fields) override;
    AssetRef<Material> Clone() const;

    // White until it is set.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const { return colors.contains(property); }
    void SetColor(std::string_view property, Color color);
    AssetRef<Sprite> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, AssetRef<Sprite> picture);
    Vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);

    // Tweens the alpha of a colour property; the material is the target.
    Tween Fade(std::string property, float alpha, float duration);

    std::string name;

private:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Properties<Color> colors;
    Properties<AssetRef<Sprite>> textures;
    Properties<Vec2> textureScales;
};
