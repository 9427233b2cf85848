#pragma once

#include <span>

#include "engine/render/MeshRenderer.h"

namespace MyLib {

// Holds an object at the origin, unturned and unscaled, for as long as it lives.
class HeldAtOrigin {
public:
    explicit HeldAtOrigin(Object& object);
    ~HeldAtOrigin();
    HeldAtOrigin(const HeldAtOrigin&) = delete;
    HeldAtOrigin& operator=(const HeldAtOrigin&) = delete;

private:
    Object& object;
    Vec3 position, scale;
    Quat rotation;
};

// Gives the target a filter and a renderer that draw all the sources as one mesh, with a sub-mesh for each material.
// Materials of one name count as one. A source is left out unless it has a renderer with a material for each sub-mesh.
void MergeByMaterial(Object& target, std::span<MeshFilter* const> sources);

}  // namespace MyLib
