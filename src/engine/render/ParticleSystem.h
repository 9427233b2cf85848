#pragma once

#include "engine/render/Renderer.h"

// Throws out sprites, in a burst or steadily, in the scene or in the UI. Its lengths are art units.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // Both also reach the systems below its object.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Color startColor;
};
