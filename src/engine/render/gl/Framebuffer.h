#pragma once

#include "engine/render/raster/Bitmap.h"

// Pixels and a stencil to draw into, top row first. Unlike a window's, they last from one frame to the next.
class Framebuffer {
public:
    explicit Framebuffer(Pixel2 size);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    Pixel2 Size() const { return size; }
    void Bind() const;
    // Only masks need the stencil, and without one software GL takes a quicker road for plain pictures.
    void UseStencil(bool isUsed);
    void CopyToWindow() const;

private:
    unsigned id = 0, colors = 0, stencil = 0;
    bool hasStencil = false;
    Pixel2 size;
};
