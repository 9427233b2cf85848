#pragma once

#include "framework/pool/PoolElement.h"

class Camera;
class Image;
class ParticleSystem;

// A word of praise that pops up, floats away and destroys itself.
class ItemEmoji : public PoolElement {
public:
    void Describe(Fields& fields) override;

    // Picks a word, flattens it and activates the object.
    ItemEmoji& SetData();
    ItemEmoji& SetPositionEmoji(Vec3 position);
    void Play();
    // Where a place in the scene lies in a canvas that covers the camera's view.
    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

private:
    Ref<Image> imgCongrats;
    // Seconds for each of the three steps of the pop.
    float animSpeed = 0.15f;
    // Nothing reads these three.
    Ref<ParticleSystem> fxCongrats;
    Vec3 worldPos{0};
    Ref<Object> canvas;
};
