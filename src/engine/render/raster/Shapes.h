#pragma once

#include <memory>
#include <vector>

#include "engine/render/raster/Picture.h"

// Closed contours of cubic curves. Each is its start, and then three points for every curve.
using Outline = std::vector<std::vector<Vec2>>;

// The outline filled with white, and fattened by `grow` on every side with round corners.
std::shared_ptr<const Picture> MakeOutlinePicture(Outline outline, float grow);
// White, and the same one every time.
const std::shared_ptr<const Picture>& DiscPicture();
