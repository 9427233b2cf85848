/*
 * Answers small questions of plane geometry, angles and chance, with the triangle test built on
 * the turn of three points and the rotation helper on the wrapping of one angle.
 */
#include "framework/toolbox/Maths.h"

#include "engine/core/Random.h"

namespace FrameWorkUtility {

namespace {

constexpr float FullTurn = 360;

}  // namespace

float sign(Vec2 p1, Vec2 p2, Vec2 p3) { return Cross(p1 - p3, p2 - p3); }

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The corners may run either way round: no turn may be negative, or none positive.
    const auto [least, most] = std::minmax({sign(p, a, b), sign(p, b, c), sign(p, c, a)});
    return least >= 0 || most <= 0;
}

float WrapAngle(float angle) {
    const float inTurn = std::fmod(angle, FullTurn);
    // 630 leaves 270 and becomes -90; exactly 180 stays.
    return inTurn > FullTurn / 2 ? inTurn - FullTurn : inTurn;
}

// -450 leaves 90 of a turn and becomes 270.
float UnwrapAngle(float angle) { return angle >= 0 ? angle : FullTurn - std::fmod(-angle, FullTurn); }

Vec3 WrapRotation(Quat rotation) {
    const Vec3 angles = ToEuler(rotation);
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

bool GetRating(float target) { return Random::Value() <= target; }

}  // namespace FrameWorkUtility
