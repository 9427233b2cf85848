#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// An orthographic view of the scene. The scene is drawn through the one whose object has the tag "MainCamera".
// Its frame is the window, less the extra height of a window taller than 9:16; that shows more above and below.
class Camera : public Component {
public:
    // Null when the scene has none.
    static Camera* Main();
    void Describe(Fields& fields) override;

    // Of the frame.
    float PixelWidth() const;
    float PixelHeight() const;
    float Aspect() const { return PixelWidth() / PixelHeight(); }

    Affine WorldToScreen() const;
    // With z 0.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    // x and y from 0 to 1 across all that the window shows, from the lower left; z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
    // All that the window shows.
    Rect VisibleWorld() const;

    // The camera is the target.
    Tween Zoom(float size, float duration);

    // Half the frame's height, in world units.
    float orthographicSize = 5;
    float fieldOfView = 60;
    float farClip = 1000;
    Color background;
};
