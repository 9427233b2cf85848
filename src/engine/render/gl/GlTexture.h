#pragma once

#include "engine/render/raster/Bitmap.h"

// Premultiplied pixels on the graphics card, sampled smoothly. Where it can, the card holds them in the order of most
// windows' pixels: for those, software GL takes a quicker road that is not open to others.
class GlTexture {
public:
    // GL_BGRA_EXT. GL's header of extensions that names it needs the main header before it, which the sorted includes
    // would not give it.
    static constexpr unsigned WindowOrder = 0x80e1;

    explicit GlTexture(Pixel2 size, bool repeats = false);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    Pixel2 Size() const { return size; }
    void Bind() const;
    // Reorders the bitmap's pixels in place, on the way.
    void Write(Pixel2 corner, Bitmap bitmap);

    struct Move {
        Pixel2 from, to, size;
    };
    void CopyFrom(const GlTexture& source, std::span<const Move> moves);

private:
    unsigned id = 0;
    Pixel2 size;
    bool isInWindowOrder = false;
};
