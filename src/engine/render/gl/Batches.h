#pragma once

#include "engine/render/gl/ShownItem.h"

// What GL must be set to for a draw call.
struct DrawState {
    const GlTexture* texture = nullptr;
    Rect clip;
    MaskUse mask;
    bool blends = true;
    // Without this it takes the nearest pixel, which is quicker in software.
    bool interpolates = true;
    // With the shader that works out fading edges.
    bool fades = false;
    // Pictures that are not coloured are drawn by shaders that are quicker in software.
    Tint tint;

    bool operator==(const DrawState&) const = default;
};

// Gathers items into few draw calls: an item joins an earlier call when nothing in between overlaps it.
class Batches {
public:
    // An item, and the box around what it shows.
    struct Member {
        const ShownItem* shown;
        Rect box;
    };
    struct Batch {
        void AppendTriangles(std::vector<Vertex>& vertices) const;

        DrawState state;
        std::vector<Member> members;
        // Around them all.
        Rect box;
    };

    // How far pictures that are drawn in different ways share calls and shaders.
    enum class Sharing {
        // Each is drawn in the quickest way for its kind.
        None,
        // A faded picture joins a call that colours rather than start one of its own, at the cost of a shade in some
        // of its pixels.
        Calls,
        // Every picture but a mask's shape and one with fading edges is blended and coloured, by one shader. Software
        // GL builds the code for each kind of call when it is first drawn, at some 30 ms each, unless its cache on
        // disk has it. The pixels may come out a shade or two from those of the quicker shaders.
        Shaders,
    };
    void Clear(Sharing sharing) {
        count = 0;
        this->sharing = sharing;
    }
    // What the item shows inside `region`; it must last until the batches are drawn. A cover is an opaque, upright
    // quad over the whole area.
    void Add(const ShownItem& shown, bool isCover, const Rect& region);
    std::span<const Batch> All() const { return {batches.data(), count}; }

private:
    // The batch with that state that an item in `box` can join, if nothing drawn since overlaps it.
    Batch* JoinableBy(const DrawState& state, const Rect& box);
    Batch& Fresh(const DrawState& state);

    // Those past `count` are kept for their memory.
    std::vector<Batch> batches;
    std::size_t count = 0;
    Sharing sharing = Sharing::None;
};
