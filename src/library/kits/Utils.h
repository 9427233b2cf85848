#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Texture.h"

namespace MyLib::Utils {

// A strip one pixel wide and ten high, with the gradient's start at the bottom.
AssetRef<Texture> CreateTexture(const Gradient& gradient);

}  // namespace MyLib::Utils
