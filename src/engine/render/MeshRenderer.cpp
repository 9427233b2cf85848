/*
 * Looks up the mesh through the object's `MeshFilter` whenever it draws or measures, so a replaced
 * mesh takes effect at once. Without a filter or a mesh it draws nothing and falls back on the
 * base bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace {

const Mesh* MeshOf(const Object& object) {
    const MeshFilter* filter = object.Get<MeshFilter>();
    return filter ? filter->mesh.Get() : nullptr;
}

}  // namespace

void MeshFilter::Describe(Fields& fields) { fields.Optional("mesh", mesh); }

void MeshRenderer::Draw(const DrawContext& context) {
    const Mesh* mesh = MeshOf(GetObject());
    if (!mesh) return;
    // Later sub-meshes are added later and so lie in front.
    for (std::size_t i = 0; i < mesh->subMeshes.size(); ++i) {
        context.list.AddMesh(*mesh, i, context.toScreen, Tint(context, i));
    }
}

Rect MeshRenderer::Bounds() const {
    const Mesh* mesh = MeshOf(GetObject());
    return mesh ? GetObject().WorldAffine() * mesh->Bounds() : Renderer::Bounds();
}
