/*
 * Makes a texture without contents, which `Write` then fills from bitmaps and `CopyFrom` from
 * another texture. The order of the channels is settled in the constructor, and `Write` must
 * follow it. These calls leave the texture bound.
 */
#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace {

bool CanHoldWindowOrder() {
    // Asked once and kept for all textures, so a context must be current by the first call.
    static const bool canHold = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
    }();
    return canHold;
}

}  // namespace

GlTexture::GlTexture(Pixel2 size, bool repeats) : size(size), isInWindowOrder(CanHoldWindowOrder()) {
    glGenTextures(1, &id);
    Bind();
    if (isInWindowOrder) {
        const auto order = static_cast<GLint>(WindowOrder);
        glTexImage2D(GL_TEXTURE_2D, 0, order, size.x, size.y, 0, WindowOrder, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    // GL's default filter needs mipmaps, which are not made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id); }

void GlTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, id); }

void GlTexture::Write(Pixel2 corner, Bitmap bitmap) {
    if (isInWindowOrder) {
        // Red and blue change places: 10, 20, 30 is sent as 30, 20, 10.
        for (Color32& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y,
                    isInWindowOrder ? WindowOrder : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// The source must be another texture, as GL does not define a copy within one.
void GlTexture::CopyFrom(const GlTexture& source, std::span<const Move> moves) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.id, 0);
    Bind();
    for (const Move& move : moves) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, move.to.x, move.to.y, move.from.x, move.from.y, move.size.x, move.size.y);
    }
    // Deleting the framebuffer while it is bound sets the binding for reading back to the window.
    glDeleteFramebuffers(1, &framebuffer);
}
