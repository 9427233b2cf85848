#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

// Triangles, in groups that each take one material.
class Mesh : public Asset {
public:
    std::vector<Vec3> vertices;
    // Each of these is empty, or as long as `vertices`.
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    // How far each corner lies inside a fading edge, from each of two sides, in widths of that edge: what is drawn
    // fades out where the lesser falls below 1.
    std::vector<Vec2> fades;
    // Three indices to a triangle.
    std::vector<std::vector<std::uint32_t>> subMeshes;

    Rect Bounds() const;
};

// White, with three corners to a triangle.
AssetRef<Mesh> MakeTriangleMesh(std::span<const Vec2> corners);
// A white line along the points, with round caps and joins, whose edge fades out over `feather` so that it is smooth.
AssetRef<Mesh> MakeStrokeMesh(std::span<const Vec2> points, float radius, float feather);
