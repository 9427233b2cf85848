#pragma once

#include <list>
#include <unordered_map>

#include "engine/render/DrawItem.h"
#include "engine/render/gl/Atlas.h"

// Keeps the pixels of what is drawn, at about the size that it is drawn, and lets go of what no longer is.
class RasterCache {
public:
    // What the item is drawn with. It stays valid until `EndFrame`, but may lack what the next two calls give it.
    const Raster& Request(const DrawItem& item);
    // Draws the pictures that were requested, and finds out which are opaque. It needs no GL, nor does requesting them.
    void RasteriseMissing();
    // Gives them their textures.
    void UploadMissing();
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        Raster raster;
        // From being rasterised to being uploaded.
        Bitmap bitmap;
    };
    struct Upload {
        AssetRef<Texture> source;
        int revision = 0;
        Raster raster;
    };

    Raster& RequestPicture(const DrawItem& item);
    Raster& RequestTexture(const DrawItem& item);
    // Finds room in the atlas for those of `missing` that belong there.
    void PlaceMissing();
    // With these and as many of those that it holds as there is room for, the last used first.
    void RepackAtlas(std::vector<Raster*> rasters);
    void DropIdleTextures();
    template <class Condition>
    void DropIf(Condition isDropped);

    Atlas atlas;
    // Oldest first, so that packing does not depend on addresses.
    std::list<Entry> entries;
    std::unordered_map<const Picture*, std::vector<Raster*>> rastersByPicture;
    std::vector<Entry*> missing;
    std::list<Upload> uploads;
    int frame = 0, lastId = 0;
};
