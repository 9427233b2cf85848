#pragma once

#include "library/MyMonoBehaviour.h"

namespace MyLib {

// Moves the main camera forward as two fingers spread, and back as they close.
class PinchZoom : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    void ZoomIn(float amount);
    void ZoomOut(float amount) { ZoomIn(-amount); }

private:
    void OnFrame() override;

    float _minScale = 0, _maxScale = 0;
    // World units to a pixel.
    float _zoomSpeed = 0;
    float _tmpScale = 1;
};

}  // namespace MyLib
