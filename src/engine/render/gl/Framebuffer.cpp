/*
 * Owns an offscreen colour texture and a stencil, binds them for drawing and copies the colours to
 * the window. Every method that calls GL needs the context in which the object was made.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/GlTexture.h"

Framebuffer::Framebuffer(Pixel2 size) : size(size) {
    glGenFramebuffers(1, &id);
    Bind();
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    // This only sets the memory aside; `UseStencil` attaches it.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);

    glGenTextures(1, &colors);
    glBindTexture(GL_TEXTURE_2D, colors);
    // In the window's order, software GL copies to the window as plain memory.
    for (const GLenum order : {GLenum{GlTexture::WindowOrder}, GLenum{GL_RGBA}}) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), size.x, size.y, 0, order, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
        // The first order that the driver accepts stays.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
    }
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    glDeleteTextures(1, &colors);
    glDeleteRenderbuffers(1, &stencil);
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id); }

void Framebuffer::UseStencil(bool isUsed) {
    if (isUsed == hasStencil) return;
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, isUsed ? stencil : 0);
    hasStencil = isUsed;
}

void Framebuffer::CopyToWindow() const {
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would cut the copy as well.
    glDisable(GL_SCISSOR_TEST);
    // The target's rows run backwards, so row 0 here lands at the top of the window.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the window bound for reading and drawing, so drawing here again needs `Bind` first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
