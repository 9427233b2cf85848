#include "engine/render/Sprite.h"

#include "engine/assets/Content.h"
#include "engine/render/raster/SvgFile.h"

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    if (const std::size_t mark = path.find('#'); mark != path.npos) {
        return FromSvgElements(path.substr(0, mark), {path.substr(mark + 1)}).Shared();
    }
    const SvgFile file(Content::ReadText(path));
    const auto [left, top, right, bottom] = file.Slices();
    auto sprite = std::make_shared<Sprite>();
    sprite->picture = file.WholePicture();
    sprite->sheetSize = file.Size();
    sprite->lowBorders = {left, bottom};
    sprite->highBorders = {right, top};
    return sprite;
}

AssetRef<Sprite> Sprite::FromSvgElements(const std::string& path, const std::vector<std::string>& ids) {
    return InContent(path, [&] { return FromSvgElements(SvgFile(Content::ReadText(path)), ids); });
}

AssetRef<Sprite> Sprite::FromSvgElements(const SvgFile& file, const std::vector<std::string>& ids) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->picture = file.PictureOf(ids);
    sprite->sheetSize = file.Size();
    return sprite;
}

AssetRef<Sprite> Sprite::FromTexture(AssetRef<Texture> texture) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->sheetSize = Vec2(texture->Width(), texture->Height());
    sprite->texture = std::move(texture);
    return sprite;
}

AssetRef<Sprite> Sprite::FromMesh(AssetRef<Mesh> mesh) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->sheetSize = mesh->Bounds().Size();
    sprite->mesh = std::move(mesh);
    return sprite;
}

Rect Sprite::Bounds() const {
    if (picture) return picture->Bounds();
    return mesh ? mesh->Bounds() : Rect::Around({0, 0}, sheetSize);
}
