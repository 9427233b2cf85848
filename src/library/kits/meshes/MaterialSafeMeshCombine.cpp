#include "library/kits/meshes/MaterialSafeMeshCombine.h"

#include "library/kits/meshes/MergeByMaterial.h"

namespace MyLib::MaterialSafeMeshCombine {

namespace {

std::vector<MeshFilter*> FindSources(Object& target, const std::vector<const Object*>& ignore) {
    std::vector<MeshFilter*> sources = target.GetAllInChildren<MeshFilter>();
    std::erase_if(sources, [&ignore](const MeshFilter* filter) {
        const Object& object = filter->GetObject();
        const auto holdsIt = [&object](const Object* ignored) { return ignored && object.IsInside(*ignored); };
        return !object.IsActiveInTree() || std::ranges::any_of(ignore, holdsIt);
    });
    return sources;
}

void DestroySource(Object& source, Object& target, const std::vector<MeshFilter*>& sources) {
    for (Object* child : source.Children()) {
        if (std::ranges::count(sources, child->Get<MeshFilter>()) == 0) child->SetParent(&target);
    }
    source.Destroy();
}

void StripSource(MeshFilter& source) {
    if (auto* renderer = source.GetObject().Get<MeshRenderer>()) renderer->DestroyNow();
    source.DestroyNow();
}

}  // namespace

MeshFilter& MeshCombine(Object& gameObject, bool destroyObjects, bool editor,
                        const std::vector<const Object*>& ignore) {
    const HeldAtOrigin held(gameObject);
    const std::vector<MeshFilter*> sources = FindSources(gameObject, ignore);
    MergeByMaterial(gameObject, sources);
    for (MeshFilter* source : sources) {
        if (editor || &source->GetObject() == &gameObject) continue;
        if (destroyObjects) {
            DestroySource(source->GetObject(), gameObject, sources);
        } else {
            StripSource(*source);
        }
    }
    return gameObject.Require<MeshFilter>();
}

}  // namespace MyLib::MaterialSafeMeshCombine
