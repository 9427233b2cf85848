#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Raster.h"

// What GL must be set to for a draw call.
struct DrawState {
    const GlTexture* texture = nullptr;
    Rect clip;
    MaskUse mask;
    bool blends = true;
    // Without this it takes the nearest pixel, which is quicker in software.
    bool interpolates = true;

    bool operator==(const DrawState&) const = default;
};

// Turns items into triangles, in few draw calls: an item joins an earlier call when nothing in between overlaps it.
class Batches {
public:
    struct Batch {
        DrawState state;
        std::vector<Vertex> vertices;
        // Of its items, and around them all.
        std::vector<Rect> boxes;
        Rect box;
    };

    void Clear() { count = 0; }
    // What the item shows inside `region`. A cover is an opaque, upright quad over the whole area.
    void Add(const DrawList& list, const DrawItem& item, const Raster& raster, bool isCover, const Rect& region);
    std::span<const Batch> All() const { return {batches.data(), count}; }

private:
    Batch& BatchFor(const DrawState& state, const Rect& box);

    // Those past `count` are kept for their memory.
    std::vector<Batch> batches;
    std::size_t count = 0;
};
