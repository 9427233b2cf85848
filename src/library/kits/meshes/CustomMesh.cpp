#include "library/kits/meshes/CustomMesh.h"

#include "library/kits/meshes/MergeByMaterial.h"

namespace MyLib::CustomMesh {

namespace {

constexpr float SquaredTolerance = 9.9999994e-11f;

}  // namespace

MeshRenderer& MeshCombine(Object& gameObject, std::span<MeshFilter* const> meshFilters, const Callback<>& callbacks) {
    {
        const HeldAtOrigin held(gameObject);
        MergeByMaterial(gameObject, meshFilters);
    }
    callbacks();
    return gameObject.Require<MeshRenderer>();
}

bool CompareVertices(const Mesh& mesh1, const Mesh& mesh2) {
    return std::ranges::equal(mesh1.vertices, mesh2.vertices, CompareBounds);
}

bool CompareBounds(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < SquaredTolerance; }

bool CompareTriangles(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
    return std::ranges::equal(a, b);
}

bool CompareUV(std::span<const Vec2> a, std::span<const Vec2> b) {
    return a.size() == b.size() && std::ranges::all_of(a, [b](Vec2 uv) { return std::ranges::find(b, uv) != b.end(); });
}

}  // namespace MyLib::CustomMesh
