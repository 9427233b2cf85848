#pragma once

#include "engine/core/Math.h"

namespace FrameWorkUtility {

// Positive when the three points run anticlockwise, and 0 when they lie on one line.
float sign(Vec2 p1, Vec2 p2, Vec2 p3);
// A point on an edge is inside.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);

// An angle of more than 180 degrees becomes the negative one.
float WrapAngle(float angle);
// A negative angle becomes the positive one.
float UnwrapAngle(float angle);
// Its Euler angles, each wrapped.
Vec3 WrapRotation(Quat rotation);

// True with that probability.
bool GetRating(float target);

}  // namespace FrameWorkUtility
