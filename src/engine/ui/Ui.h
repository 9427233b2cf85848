#pragma once

#include <vector>

#include "engine/core/Object.h"

class Canvas;
class DrawList;

// Questions about the UI as a whole.
namespace Ui {

// The objects whose graphics lie under a screen position, front first; with a canvas, only those inside it.
std::vector<Object*> Raycast(Vec2 position, const Canvas* within = nullptr);
bool IsPointerOverUi();
// From the own space of an object under a canvas to the screen.
Affine ToScreen(const Object& object);
// A screen position in the own space of an object under a canvas.
Vec2 ScreenToLocal(const Object& object, Vec2 position);
// The box around the rectangle of an object under a canvas.
Rect ScreenRect(const Object& object);
// Active, in enabled canvases, not faded out, and partly on the screen and inside its clips.
bool IsVisible(const Object& object);
// The part of its rectangle that is on the screen and inside its clips; empty unless it is visible.
Rect VisibleRect(const Object& object);

// The steps of the application. Game code may also ask for the layout when it needs it at once.

void DispatchPointerEvents();
void UpdateLayout();
enum class Depth { BehindScene, OverScene };
void Draw(DrawList& list, Depth depth);

}  // namespace Ui
