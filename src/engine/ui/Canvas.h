#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

// The root of some UI. Its rectangle is the window's area in reference units. Canvases are drawn by `sortingOrder`:
// those below 0 behind the scene, the others over it. One inside another only gives its part its own order,
// which lifts it out of the clips above it.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;

    int sortingOrder = 0;
    std::string sortingLayer;
    // With a camera, the canvas lies in the world over all that the camera sees, so the world position of a marker
    // in it means something in the scene. Without one, a reference unit is a world unit about the origin.
    Ref<Camera> camera;

    // Gives an outermost canvas its size and its place in the world.
    void Fit();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Fades and disarms everything below its object. At alpha 0 nothing there is drawn or hit.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    void OnCreate() override;
    void OnDestroy() override;
};
