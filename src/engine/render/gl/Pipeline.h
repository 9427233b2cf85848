#pragma once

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

private:
    void Upload(std::span<const Batches::Batch> batches, Pixel2 windowSize);
    void Apply(const DrawState& state, Pixel2 windowSize);

    unsigned buffer = 0, nearestSampler = 0;
    unsigned plainProgram = 0, seeThroughProgram = 0, colorProgram = 0, fadeProgram = 0, maskProgram = 0;
    int opacityPlace = -1, cutoffPlace = -1;
    std::vector<Vertex> vertices;
    // Of the vertex buffer's store, in bytes.
    long bufferCapacity = 0;
    // The first vertex of each batch, and then their end.
    std::vector<int> starts;
};
