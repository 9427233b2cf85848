#pragma once

#include "framework/MonoSingleton.h"

class Camera;

// Moves and zooms the main camera. A new call does not cancel a running one. With a duration of 0 the change is made
// at once, and the callback is not run.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    void Describe(Fields& fields) override;

    CameraManager& UpdatePosition(Vec3 position, float duration, Callback<> onCompleted = nullptr);
    // The size is kept between the limits. The capture camera takes it at once.
    CameraManager& Resize(float size, float duration, Callback<> onCompleted = nullptr);
    void SetactiveCaptureCam(bool active);

    float LimitSize(float size) const { return std::clamp(size, _camSizeMin, _camSizeMax); }

private:
    float _camSizeMin = 5, _camSizeMax = 20;
    Ref<Camera> _cameraMain, _cameraUi, _cameraCapture;
};
