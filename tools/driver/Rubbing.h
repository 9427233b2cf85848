#pragma once

#include <functional>

#include "engine/core/Math.h"

class Object;
class PolygonControl;
class Session;

// Moves a held pointer, at a child's pace. The press must have been on the pen, which then stays under it.
// It stops on the way after a frame at whose end `stop` holds.
void RubTo(Session& session, Vec2 worldPoint, const std::function<bool()>& stop = {});
// In the world; the pen's own place once every piece is covered.
Vec2 NearestUncovered(const PolygonControl& area, const Object& pen);
// The middle of the piece farthest from the pen, covered or not.
Vec2 FarthestPiece(const PolygonControl& area, const Object& pen);
