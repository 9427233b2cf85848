#pragma once

#include "engine/core/Math.h"

class Object;
class PolygonControl;
class Session;

// Moves a held pointer, at a child's pace. The press must have been on the pen, which then stays under it.
void RubTo(Session& session, Vec2 worldPoint);
// In the world; the pen's own place once every piece is covered.
Vec2 NearestUncovered(const PolygonControl& area, const Object& pen);
