#include "library/kits/meshes/MergeByMaterial.h"

#include <unordered_map>

namespace MyLib {

namespace {

// One sub-mesh of a source.
struct Entry {
    const MeshFilter* source;
    std::size_t subMesh;
};

struct MaterialGroup {
    AssetRef<Material> material;
    std::vector<Entry> entries;
};

std::string NameOf(const Material& material) { return material.name.empty() ? material.FileName() : material.name; }

MaterialGroup& GroupOf(std::vector<MaterialGroup>& groups, const AssetRef<Material>& material) {
    for (MaterialGroup& group : groups) {
        if (NameOf(*group.material) == NameOf(*material)) return group;
    }
    return groups.emplace_back(MaterialGroup{material, {}});
}

std::vector<MaterialGroup> GroupByMaterial(std::span<MeshFilter* const> sources) {
    std::vector<MaterialGroup> groups;
    for (const MeshFilter* source : sources) {
        const auto* renderer = source->GetObject().Get<MeshRenderer>();
        if (!renderer || !source->mesh || source->mesh->subMeshes.size() != renderer->materials.size()) continue;
        for (std::size_t i = 0; i < renderer->materials.size(); ++i) {
            GroupOf(groups, renderer->materials[i]).entries.push_back({source, i});
        }
    }
    return groups;
}

// Adds the entry's triangles to the last sub-mesh, with the vertices that they use, in the target's space.
void Append(Mesh& merged, const Entry& entry, const Object& target) {
    const Mesh& mesh = *entry.source->mesh;
    std::unordered_map<std::uint32_t, std::uint32_t> newIndices;
    for (const std::uint32_t index : mesh.subMeshes[entry.subMesh]) {
        const auto [known, isNew] = newIndices.emplace(index, merged.vertices.size());
        merged.subMeshes.back().push_back(known->second);
        if (!isNew) continue;
        merged.vertices.push_back(target.ToLocal(entry.source->GetObject().ToWorld(mesh.vertices.at(index))));
        merged.uv.push_back(mesh.uv.empty() ? Vec2(0) : mesh.uv.at(index));
        merged.colors.push_back(mesh.colors.empty() ? Color::White() : mesh.colors.at(index));
        merged.fades.push_back(mesh.fades.empty() ? Vec2(1) : mesh.fades.at(index));
    }
}

template <class T>
T& GetOrAdd(Object& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

}  // namespace

HeldAtOrigin::HeldAtOrigin(Object& object)
    : object(object), position(object.LocalPosition()), scale(object.LocalScale()), rotation(object.LocalRotation()) {
    object.SetPosition(Vec3(0));
    object.SetRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(1);
}

HeldAtOrigin::~HeldAtOrigin() {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void MergeByMaterial(Object& target, std::span<MeshFilter* const> sources) {
    const AssetRef<Mesh> merged = MakeAsset<Mesh>();
    std::vector<AssetRef<Material>> materials;
    for (const MaterialGroup& group : GroupByMaterial(sources)) {
        materials.push_back(group.material);
        merged->subMeshes.emplace_back();
        for (const Entry& entry : group.entries) Append(*merged, entry, target);
    }
    GetOrAdd<MeshFilter>(target).mesh = merged;
    GetOrAdd<MeshRenderer>(target).materials = std::move(materials);
}

}  // namespace MyLib
