/*
 * Draws batches into a framebuffer. `Draw` readies the target, `Upload` puts the vertices of all
 * batches into one buffer and notes in `starts` where each begins, and `Apply` sets the state
 * before each draw call. `Link` builds a shader when it is first needed and keeps it in
 * `programs`; `LinkAll` builds the rest ahead of time. The constructor sets the vertex layout, the
 * buffer's binding and the blend function once, so other code in the same context must leave them
 * alone.
 */
#include "engine/render/gl/Pipeline.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The positions come in clip space already, from `Upload`. The locations must match those that the
// constructor gives to `SetAttribute`.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerFade;
out vec2 uv;
out vec4 color;
out vec2 fade;
void main() {
    gl_Position = vec4(position, 0, 1);
    uv = cornerUv;
    color = cornerColor;
    fade = cornerFade;
})";

// Software GL has a quicker road for simple shaders, which the plain one takes. On it, a picture held in window order
// comes out garbled when a colour is laid over it, so these read the fragment's w, which keeps them off it. It is 1.
constexpr const char* ColorShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D pixels;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(pixels, uv) * color * gl_FragCoord.w; })";

constexpr const char* PlainShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D pixels;
in vec2 uv;
out vec4 result;
void main() { result = texture(pixels, uv); })";

// Uniform, not a corner's colour, so that it takes the quicker road too.
constexpr const char* SeeThroughShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D pixels;
uniform float opacity;
in vec2 uv;
out vec4 result;
void main() { result = texture(pixels, uv) * opacity; })";

// The smaller of the two fades counts, held between 0 and 1: 0.25 and 3 give 0.25. It scales all
// four channels, as the pixels are premultiplied.
constexpr const char* FadeShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D pixels;
in vec2 uv;
in vec4 color;
in vec2 fade;
out vec4 result;
void main() { result = texture(pixels, uv) * color * clamp(min(fade.x, fade.y), 0.0, 1.0) * gl_FragCoord.w; })";

// A discarded pixel leaves the stencil as it was, so only pixels with at least the cutoff's alpha
// join the mask. The colour is of no account, as `SetMask` turns off writing it.
constexpr const char* MaskShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D pixels;
uniform float cutoff;
in vec2 uv;
out vec4 result;
void main() {
    if (texture(pixels, uv).a < cutoff) discard;
    result = vec4(0);
})";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL keeps the shader for as long as it is attached to the program. A failure to compile shows
    // up when the program is linked.
    glDeleteShader(shader);
}

GLuint MakeProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    char reason[256] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + reason);
}

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than floats are normalised, so a colour byte of 255 reaches the shader as 1. The
    // offset counts from the start of the buffer that is bound now.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void SetEnabled(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

void SetClip(const Rect& clip, Pixel2 windowSize) {
    const Pixel2 size = clip.Size();
    // Only the sizes are compared, so a clip as large as the window is taken to be the window
    // itself.
    SetEnabled(GL_SCISSOR_TEST, size != windowSize);
    glScissor(RoundToInt(clip.min.x), RoundToInt(clip.min.y), size.x, size.y);
}

// A mask's shape writes its id into the stencil buffer, and what it masks is drawn where that id stands.
void SetMask(const MaskUse& mask) {
    // An id of 0 means no mask. The others must fit the stencil's eight bits, so 255 is the
    // highest.
    SetEnabled(GL_STENCIL_TEST, mask.id != 0);
    glStencilFunc(mask.isShape ? GL_ALWAYS : GL_EQUAL, mask.id, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, mask.isShape ? GL_REPLACE : GL_KEEP);
    glColorMask(!mask.isShape, !mask.isShape, !mask.isShape, !mask.isShape);
}

}  // namespace

Pipeline::Pipeline() {
    // The one that a hurried picture takes.
    Link(Shader::Color);
    glGenBuffers(1, &buffer);
    // Must come before the attributes, each of which remembers the buffer bound at the time.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute(3, 2, GL_FLOAT, offsetof(Vertex, fade));
    // While bound, a sampler overrides the texture's own filter and wrapping, so one texture can
    // be drawn either way without changing it.
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // For premultiplied colours: half-clear red, held as 0.5, 0, 0, 0.5, turns white into 1, 0.5,
    // 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Pipeline::~Pipeline() {
    glDeleteBuffers(1, &buffer);
    glDeleteSamplers(1, &nearestSampler);
    // Shaders that were never linked are 0 here, which GL ignores.
    for (const GLuint program : programs) glDeleteProgram(program);
}

void Pipeline::Draw(std::span<const Batches::Batch> batches, Framebuffer& target) {
    const Pixel2 windowSize = target.Size();
    target.Bind();
    glViewport(0, 0, windowSize.x, windowSize.y);
    // The last batch of an earlier call may have left the scissor on, and it would limit the
    // clearing below.
    glDisable(GL_SCISSOR_TEST);
    const bool hasMasks = std::ranges::any_of(batches, [](const auto& batch) { return batch.state.mask.id != 0; });
    target.UseStencil(hasMasks);
    // Ids do not last from one call to the next, so a mask's shape must be in the same call as
    // what it masks, and ahead of it.
    if (hasMasks) glClear(GL_STENCIL_BUFFER_BIT);

    Upload(batches, windowSize);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Apply(batches[i].state, windowSize);
        glDrawArrays(GL_TRIANGLES, starts[i], starts[i + 1] - starts[i]);
    }
}

void Pipeline::Finish() { glFinish(); }

Bitmap Pipeline::ReadWindow(Pixel2 windowSize) {
    Bitmap bitmap{windowSize, std::vector<Color32>(static_cast<std::size_t>(windowSize.x) * windowSize.y)};
    // Reads whichever framebuffer is bound for reading, which is the window after
    // `Framebuffer::CopyToWindow`.
    glReadPixels(0, 0, windowSize.x, windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, so rows are swapped from the outside in. Of five rows, 0 and
    // 4 change places, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = windowSize.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top + 1), &bitmap.At(0, bottom));
    }
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Pipeline::Upload(std::span<const Batches::Batch> batches, Pixel2 windowSize) {
    // In a window of 800 by 600, the point 400, 150 becomes 0, -0.5.
    const Affine toClipSpace = Affine::Moving({-1, -1}) * Affine::Scaling(2.0f / Vec2(windowSize));
    vertices.clear();
    // Has one entry more than there are batches, so that the last one's length can be worked out
    // like the others'.
    starts.assign(1, 0);
    for (const Batches::Batch& batch : batches) {
        batch.AppendTriangles(vertices);
        starts.push_back(static_cast<int>(vertices.size()));
    }
    for (Vertex& vertex : vertices) vertex.position = toClipSpace * vertex.position;
    // The store only grows: one of a new size in every frame left holes in the heaps, which grew by them.
    const auto bytes = static_cast<long>(vertices.size() * sizeof(Vertex));
    if (bytes > bufferCapacity) {
        // Grows by at least half: with room for 1,000 bytes, a need of 1,100 makes it 1,500.
        bufferCapacity = std::max(bytes, bufferCapacity + bufferCapacity / 2);
        glBufferData(GL_ARRAY_BUFFER, bufferCapacity, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

// The order matters: a mask's shape and fading edges each need their own shader whatever the tint
// is.
Pipeline::Shader Pipeline::ShaderFor(const DrawState& state) {
    if (state.mask.isShape) return Shader::Mask;
    if (state.fades) return Shader::Fade;
    if (state.tint.isColored) return Shader::Color;
    return state.tint.opacity < 255 ? Shader::SeeThrough : Shader::Plain;
}

void Pipeline::LinkAll() {
    // Once all are linked there is nothing to build, and the compiler need not be released again.
    if (std::ranges::all_of(programs, [](GLuint program) { return program != 0; })) return;
    for (const Shader shader : {Shader::Plain, Shader::SeeThrough, Shader::Color, Shader::Fade, Shader::Mask}) {
        Link(shader);
    }
    // The compiler holds some megabytes of its own until told that no more is to come.
    glReleaseShaderCompiler();
}

GLuint Pipeline::Link(Shader shader) {
    // In the order of `Shader`, whose values index both this and `programs`.
    static constexpr std::array Sources{PlainShader, SeeThroughShader, ColorShader, FadeShader, MaskShader};
    GLuint& program = programs[static_cast<std::size_t>(shader)];
    if (program) return program;
    // If this throws, the entry stays 0 and the next call tries again.
    program = MakeProgram(Sources[static_cast<std::size_t>(shader)]);
    // A uniform's place belongs to its program, so it is looked up once, right after linking.
    if (shader == Shader::SeeThrough) opacityPlace = glGetUniformLocation(program, "opacity");
    if (shader == Shader::Mask) cutoffPlace = glGetUniformLocation(program, "cutoff");
    return program;
}

void Pipeline::Apply(const DrawState& state, Pixel2 windowSize) {
    const Shader shader = ShaderFor(state);
    // Comes before the uniforms, which are set on the program in use.
    glUseProgram(Link(shader));
    if (shader == Shader::Mask) glUniform1f(cutoffPlace, state.mask.alphaCutoff);
    if (shader == Shader::SeeThrough) glUniform1f(opacityPlace, static_cast<float>(state.tint.opacity) / 255);
    state.texture->Bind();
    // Sampler 0 gives the texture its own smooth filter back.
    glBindSampler(0, state.interpolates ? 0 : nearestSampler);
    SetEnabled(GL_BLEND, state.blends);
    SetClip(state.clip, windowSize);
    SetMask(state.mask);
}
