#pragma once

#include "engine/core/Math.h"

// The part of the window that the game fills. Screen positions are the window's pixels, with y pointing down.
namespace Viewport {

// The layout is made for this, and it always fits; a taller or wider window shows more around it.
inline constexpr Vec2 ReferenceSize{1080, 1920};
// Beyond these shapes the window gets bars.
inline constexpr float NarrowestAspect = 9.0f / 21, WidestAspect = 3.0f / 4;

Vec2 WindowSize();
// The window without its bars.
Rect Area();
// Pixels to a reference unit.
float Scale();
// The area's size in reference units: from 1080x2520 to 1440x1920.
Vec2 LayoutSize();
// From reference units about the middle of the window, with y up, to the screen.
Affine LayoutToScreen();

// For the application.
void SetWindowSize(Vec2 pixels);

}  // namespace Viewport
