/*
 * Builds small squares of two triangles and merges them through the two combiners, then checks the
 * resulting geometry, the materials and what is left of the sources. The squares hang below a
 * target or root object, and their x offsets and material names are chosen so that a wrongly
 * included or misplaced square shows up in the bounds. The comparison helpers are tested on the
 * same squares, with one property changed at a time.
 */
#include "library/kits/meshes/CustomMesh.h"
#include "library/kits/meshes/MaterialSafeMeshCombine.h"
#include "support/AppTest.h"

using namespace MyLib;
using testing::ElementsAre, testing::SizeIs;

namespace {

class MeshCombineTest : public AppTest {
protected:
    // A unit square at x, whose two triangles are a sub-mesh each.
    static MeshFilter& AddSquare(Object& parent, float x, const std::vector<std::string>& materials = {"red", "red"}) {
        Object& object = Object::Create("Square", &parent);
        object.SetLocalPosition({x, 0, 0});
        auto& renderer = object.Add<MeshRenderer>();
        // Every call makes new material assets, so two squares with "blue" share a name but not an
        // object. Merging by identity would keep them apart.
        for (const std::string& name : materials) renderer.materials.emplace_back(MakeAsset<Material>())->name = name;
        auto& filter = object.Add<MeshFilter>();
        filter.mesh = MakeAsset<Mesh>();
        filter.mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        filter.mesh->subMeshes = {{0, 1, 2}, {0, 2, 3}};
        return filter;
    }

    Object& target = Object::Create("Target", &Object::Create("Parent"));
};

TEST_F(MeshCombineTest, MergesByMaterialNameInTheTargetsOwnSpace) {
    target.Parent()->SetLocalScale(2);
    target.SetLocalPosition({5, 5, 0});
    target.SetLocalScale(3);
    // The blue sub-mesh gathers one triangle from the first square and two from the second, 9
    // indices against 3 for red. Green is not among the first source's materials, so the square at
    // 9 adds nothing and the bounds end at 3.
    MeshFilter* sources[] = {&AddSquare(target, 0, {"red", "blue"}), &AddSquare(target, 2, {"blue", "blue"}),
                             &AddSquare(target, 9, {"green"})};
    Vec3 positionInCallback(0);
    const MeshRenderer& renderer =
        CustomMesh::MeshCombine(target, sources, {&owner, [&] { positionInCallback = target.LocalPosition(); }});

    const Mesh& mesh = *target.Require<MeshFilter>().mesh;
    EXPECT_EQ(renderer.materials, sources[0]->GetObject().Require<MeshRenderer>().materials);
    ASSERT_THAT(mesh.subMeshes, ElementsAre(SizeIs(3), SizeIs(9)));
    // The last blue triangle ends at corner 3 of the square at x = 2, which is (0, 1) + (2, 0) =
    // (2, 1). The position and scales of target and parent must not enter into it.
    EXPECT_EQ(mesh.vertices.at(mesh.subMeshes[1].back()), Vec3(2, 1, 0));
    EXPECT_EQ(mesh.Bounds(), (Rect{{0, 0}, {3, 1}}));
    EXPECT_EQ(positionInCallback, Vec3(5, 5, 0));
    EXPECT_EQ(target.LocalScale(), Vec3(3));
}

TEST_F(MeshCombineTest, SourcesAreKeptStrippedOrDestroyedAsAsked) {
    // The editor flag wins over destroyObjects and leaves the source whole. Otherwise the source
    // loses its filter, and the object itself goes when destroyObjects is set.
    const struct {
        bool destroyObjects, editor, keepsObject, keepsFilter;
    } cases[] = {{true, true, true, true}, {false, false, true, false}, {true, false, false, false}};
    for (const auto& one : cases) {
        Object& root = Object::Create("Root");
        const Ref<MeshFilter> filter = AddSquare(root, 1);
        const Ref<Object> source = filter->GetObject();
        // The ignored object is a child of a source that the last case destroys, so it has to
        // survive its parent. Its square stays at world x = 1 + 4 = 5, and neither it nor the
        // inactive square at 8 may widen the bounds.
        const Ref<Object> ignored = Object::Create("Ignored", source.Get());
        const Ref<MeshFilter> spared = AddSquare(*ignored, 4);
        AddSquare(root, 8).GetObject().SetActive(false);

        const MeshFilter& merged =
            MaterialSafeMeshCombine::MeshCombine(root, one.destroyObjects, one.editor, {ignored.Get()});
        RunFrames();
        EXPECT_EQ(merged.mesh->Bounds(), (Rect{{1, 0}, {2, 1}}));
        EXPECT_EQ(static_cast<bool>(source), one.keepsObject);
        EXPECT_EQ(static_cast<bool>(filter), one.keepsFilter);
        EXPECT_EQ(spared->GetObject().Position(), Vec3(5, 0, 0));
    }
}

TEST_F(MeshCombineTest, ComparesPointsWithToleranceTrianglesInOrderAndUvInAny) {
    Mesh &a = *AddSquare(target, 0).mesh, &b = *AddSquare(target, 0).mesh;
    // The two offsets lie on either side of a tolerance of about 1e-5.
    b.vertices[0].z = 0.9e-5f;
    EXPECT_TRUE(CustomMesh::CompareVertices(a, b));
    b.vertices[0].z = 1.1e-5f;
    EXPECT_FALSE(CustomMesh::CompareVertices(a, b));

    EXPECT_TRUE(CustomMesh::CompareTriangles(a.subMeshes[0], b.subMeshes[0]));
    std::ranges::reverse(b.subMeshes[0]);
    EXPECT_FALSE(CustomMesh::CompareTriangles(a.subMeshes[0], b.subMeshes[0]));

    // The comparison looks up the points of the first list in the second, so it is not symmetric.
    // Both (1, 1) entries of a are found in b, but the (0, 0) of b is missing from a.
    a.uv = {{1, 1}, {1, 1}};
    b.uv = {{0, 0}, {1, 1}};
    EXPECT_TRUE(CustomMesh::CompareUV(a.uv, b.uv));
    EXPECT_FALSE(CustomMesh::CompareUV(b.uv, a.uv));
}

}  // namespace
