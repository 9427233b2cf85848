#pragma once

#include "engine/core/Math.h"

class Camera;
class DrawList;

// Thin lines in the world for a developer's eyes. They last one frame, and show only on an editor platform.
namespace DebugRays {

void Add(Vec3 start, Vec3 direction, Color color);

// For the application.
void Draw(DrawList& list, const Camera& camera);

}  // namespace DebugRays
