/*
 * Builds sprites from SVG files, elements of them, textures or meshes, and gives each its source
 * and sheet size. `Load` splits off an element's name and leaves it to `FromSvgElements`, which
 * goes through `SheetAt` to avoid parsing the same file again for its next element.
 */
#include "engine/render/Sprite.h"

#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/core/AppSlot.h"
#include "engine/render/raster/SvgFile.h"

namespace {

// The elements of one file are asked for one after another, as a pen's nib, body and shadow are, so the last file
// read is kept while it stays the same.
struct LastSheet {
    std::string path;
    std::filesystem::file_time_type written;
    std::shared_ptr<const SvgFile> file;
};

// The reference holds until the next call, which may replace the file.
const SvgFile& SheetAt(const std::string& path) {
    LastSheet& last = AppSlot<LastSheet>();
    std::error_code unknown;
    const auto written = std::filesystem::last_write_time(Content::Locate(path), unknown);
    // An edited file is read again, as is one whose time cannot be told, since the kept copy might
    // then be stale.
    if (!last.file || last.path != path || last.written != written || unknown) {
        last = {path, written, std::make_shared<const SvgFile>(Content::ReadText(path))};
    }
    return *last.file;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    if (const std::size_t mark = path.find('#'); mark != path.npos) {
        return FromSvgElements(path.substr(0, mark), {path.substr(mark + 1)}).Shared();
    }
    const SvgFile file(Content::ReadText(path));
    const auto [left, top, right, bottom] = file.Slices();
    auto sprite = std::make_shared<Sprite>();
    sprite->picture = file.WholePicture();
    sprite->sheetSize = file.Size();
    // The slices come as left, top, right, bottom but are stored by corner, lower left and upper
    // right, to suit y up.
    sprite->lowBorders = {left, bottom};
    sprite->highBorders = {right, top};
    return sprite;
}

AssetRef<Sprite> Sprite::FromSvgElements(const std::string& path, const std::vector<std::string>& ids) {
    return InContent(path, [&] { return FromSvgElements(SheetAt(path), ids); });
}

AssetRef<Sprite> Sprite::FromSvgElements(const SvgFile& file, const std::vector<std::string>& ids) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->picture = file.PictureOf(ids);
    sprite->sheetSize = file.Size();
    return sprite;
}

AssetRef<Sprite> Sprite::FromTexture(AssetRef<Texture> texture) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    // Read before the move below, which empties `texture`.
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

// A texture of 200 by 100 reaches from (-100, -50) to (100, 50).
Rect Sprite::Bounds() const {
    if (picture) return picture->Bounds();
    return mesh ? mesh->Bounds() : Rect::Around({0, 0}, sheetSize);
}
