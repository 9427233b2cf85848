#pragma once

#include "engine/core/Component.h"

class Pen;

// Holds the player's pen, with the tip on its object's origin while it is lowered. Its home is where it stands, and
// its lifted pose is where `tfPencil` stands, on the first frame.
class PenControl : public Component {
public:
    void Describe(Fields& fields) override;

    // Lowers and lifts the pen.
    void StartMove();
    void EndMove();
    // Flies onto the point, and rides on it from then on.
    void Follow(Object& point, float duration);
    // Flies home.
    void HidePen();
    void SetColorPen(Color newColor);
    // Puts in the skin that the player has selected.
    void UpdatePen();

    // The child that holds the skin.
    Ref<Object> tfPencil;

private:
    void OnFirstFrame() override;

    Vec3 cachedPosChild{0}, cachedPos{0};
    bool canRotate = false;
    Ref<Pen> pen;
    Color color = Color::Black();
};
