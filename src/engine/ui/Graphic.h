#pragma once

#include "engine/render/Renderer.h"

// A renderer that fills its object's rectangle, and that the pointer can hit there.
class Graphic : public Renderer {
public:
    void Describe(Fields& fields) override;
    Rect Bounds() const override;

    // A graphic on the object of a control, or of anything else with a pointer handler, is hit even without this.
    bool raycastTarget = false;
};
