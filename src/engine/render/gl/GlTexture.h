#pragma once

#include "engine/render/raster/Bitmap.h"

// Premultiplied pixels on the graphics card, sampled smoothly.
class GlTexture {
public:
    explicit GlTexture(Pixel2 size, bool repeats = false);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    Pixel2 Size() const { return size; }
    void Bind() const;
    void Write(Pixel2 corner, const Bitmap& bitmap);

    struct Move {
        Pixel2 from, to, size;
    };
    void CopyFrom(const GlTexture& source, std::span<const Move> moves);

private:
    unsigned id = 0;
    Pixel2 size;
};
