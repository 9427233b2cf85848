#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

class Picture;
class SvgFile;

// A picture. An SVG is turned into pixels only when it is drawn, at the size that it is drawn.
class Sprite : public Asset {
public:
    // Art units to a world unit. In the UI an art unit is a reference unit.
    static constexpr float ArtUnitsPerWorldUnit = 100;

    // A whole SVG file, or one element of it: "pencil.svg#nib".
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // Only the elements with these ids, cropped to what they cover; `Bounds` keeps them in their place.
    static AssetRef<Sprite> FromSvgElements(const std::string& path, const std::vector<std::string>& ids);
    static AssetRef<Sprite> FromSvgElements(const SvgFile& file, const std::vector<std::string>& ids);
    // One art unit to a pixel.
    static AssetRef<Sprite> FromTexture(AssetRef<Texture> texture);
    // A flat shape in art units. It costs only the pixels that it covers, and no texture.
    static AssetRef<Sprite> FromMesh(AssetRef<Mesh> mesh);

    // In art units, with y up, about the middle of the file or texture.
    Rect Bounds() const;
    // The size of the whole file or texture.
    Vec2 SheetSize() const { return sheetSize; }
    bool IsSliced() const { return lowBorders + highBorders != Vec2(0); }
    // Null unless made from one.
    const AssetRef<Texture>& GetTexture() const { return texture; }

private:
    friend class DrawList;

    // One of these three is set.
    std::shared_ptr<const Picture> picture;
    AssetRef<Texture> texture;
    AssetRef<Mesh> mesh;

    Vec2 sheetSize{0};
    // The widths of the borders that do not stretch: left and bottom, right and top.
    Vec2 lowBorders{0}, highBorders{0};
};
