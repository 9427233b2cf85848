#pragma once

#include "engine/core/Math.h"

namespace Color32Extensions {

inline bool IsEqualTo(Color32 a, Color32 b) { return a == b; }
// All four channels are 0, not only the alpha.
inline bool IsTransparent(Color32 color) { return color == Color32{}; }

}  // namespace Color32Extensions
