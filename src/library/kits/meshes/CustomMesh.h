#pragma once

#include <cstdint>
#include <span>

#include "engine/render/MeshRenderer.h"

// Merges and compares meshes.
namespace MyLib::CustomMesh {

// Merges the filters into the object (see MergeByMaterial.h), then calls back. The sources stay as they are.
MeshRenderer& MeshCombine(Object& gameObject, std::span<MeshFilter* const> meshFilters,
                          const Callback<>& callbacks = nullptr);

// These two take points that are less than 1e-5 apart as equal.
bool CompareVertices(const Mesh& mesh1, const Mesh& mesh2);
bool CompareBounds(Vec3 a, Vec3 b);
bool CompareTriangles(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);
// Whether they are equally long and each of `a` is somewhere in `b`.
bool CompareUV(std::span<const Vec2> a, std::span<const Vec2> b);

}  // namespace MyLib::CustomMesh
