#pragma once

#include "engine/render/gl/Raster.h"
#include "engine/render/gl/ShelfPacker.h"

// The texture that all small rasters share, so that they are drawn together.
class Atlas {
public:
    Atlas();

    // It has no texture, and no room, before its first `Repack`.
    bool Exists() const { return texture != nullptr; }
    // Every fraction of it is white.
    const Raster& White() const { return white; }
    bool Holds(const Raster& raster) const { return texture && raster.texture == texture; }
    // Gives the raster a block of its `blockSize`. False when there is no room.
    bool Place(Raster& raster);
    // The pixels that `Repack` takes without growing.
    static int Capacity();
    // Starts again with these alone and room to spare. Those that it held keep their pixels; any that it has no
    // room for stay as they are.
    void Repack(std::vector<Raster*> rasters);

private:
    void Renew(int side);

    // The two take turns, as fresh memory of this size is slow to come by.
    std::shared_ptr<GlTexture> texture, spare;
    ShelfPacker packer{0};
    Raster white;
};
