#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace MyLib::MaterialSafeMeshCombine {

// Merges the active filters at and below the object into it (see MergeByMaterial.h), but none at or below `ignore`.
// The sources then lose their filters and renderers, or with `destroyObjects` are destroyed, and their other children
// go to the object. With `editor` they stay as they are.
MeshFilter& MeshCombine(Object& gameObject, bool destroyObjects = false, bool editor = false,
                        const std::vector<const Object*>& ignore = {});

}  // namespace MyLib::MaterialSafeMeshCombine
