#pragma once

#include <array>

#include "engine/render/gl/Batches.h"
#include "engine/render/gl/Framebuffer.h"

// The shaders and the vertex buffer, and the draw calls that use them.
class Pipeline {
public:
    Pipeline();
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // Over what the target holds.
    void Draw(std::span<const Batches::Batch> batches, Framebuffer& target);
    static void Finish();
    // Opaque.
    static Bitmap ReadWindow(Pixel2 windowSize);
    // Only the shader of a hurried picture is linked at first.
    void LinkAll();

private:
    enum class Shader { Plain, SeeThrough, Color, Fade, Mask };
    static Shader ShaderFor(const DrawState& state);
    // Software GL takes some milliseconds over each.
    unsigned Link(Shader shader);
    void Upload(std::span<const Batches::Batch> batches, Pixel2 windowSize);
    void Apply(const DrawState& state, Pixel2 windowSize);

    unsigned buffer = 0, nearestSampler = 0;
    std::array<unsigned, 5> programs{};
    int opacityPlace = -1, cutoffPlace = -1;
    std::vector<Vertex> vertices;
    // Of the vertex buffer's store, in bytes.
    long bufferCapacity = 0;
    // The first vertex of each batch, and then their end.
    std::vector<int> starts;
};
