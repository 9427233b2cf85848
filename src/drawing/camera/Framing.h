#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

class Camera;

// Where the camera stands, and its size before `CameraManager` limits it.
struct View {
    Vec3 Position() const;

    Vec2 center{0};
    float size = 0;
};

// The rules by which the camera frames a level.
namespace Framing {

inline constexpr float CameraZ = -10;

// The height of a frame that just holds a box of this size.
float FittedHeight(const Camera& camera, Vec2 size);
// The camera size that shows such a box with a margin.
float SizeAround(const Camera& camera, Vec2 size);

// `guides` is the box around the strokes from the first to the one of this index.
View OfStrokes(const Camera& camera, const Rect& guides, int index, float factor);
View OfPicture(const Camera& camera, Vec2 largestGuide, float factor);
View OfArea(const Camera& camera, const Rect& area, Vec2 contentCenter, float factor);
View OfWonLevel(Vec2 levelPosition, float factor);

// Takes the main camera there; the callback runs when it arrives.
void MoveTo(const View& view, float duration, Callback<> callback);

}  // namespace Framing
