#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

// Where the ad views that the SDKs lay over the game lie now, so that what the player must read can keep out of their
// way. A view enters itself while it is on the screen, and leaves when it goes.
namespace AdViews {

// In screen pixels, one for each view on the screen.
std::vector<Rect> Shown();
// `where` is asked afresh at every `Shown`, as a view keeps its place when the window changes shape.
void Enter(const void* view, std::function<Rect()> where);
void Leave(const void* view);

}  // namespace AdViews
