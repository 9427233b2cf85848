#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

GlTexture::GlTexture(Pixel2 size, bool repeats) : size(size) {
    glGenTextures(1, &id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id); }

void GlTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, id); }

void GlTexture::Write(Pixel2 corner, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlTexture::CopyFrom(const GlTexture& source, std::span<const Move> moves) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.id, 0);
    Bind();
    for (const Move& move : moves) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, move.to.x, move.to.y, move.from.x, move.from.y, move.size.x, move.size.y);
    }
    glDeleteFramebuffers(1, &framebuffer);
}
