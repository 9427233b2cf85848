#pragma once

class Camera;
class DrawList;

// Adds the renderers that are under no canvas, as the camera sees them.
void DrawScene(DrawList& list, const Camera& camera);
