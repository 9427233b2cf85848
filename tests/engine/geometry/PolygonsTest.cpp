#include "engine/geometry/PolygonCollider.h"
#include "engine/geometry/SplinePath.h"
#include "engine/geometry/SvgPath.h"
#include "support/AppTest.h"

namespace {

// A ring, and beside it a comb with a slanting back.
const Region Awkward = ParseSvgPath(
    "M0 0 a4 4 0 0 0 8 0 a4 4 0 0 0 -8 0 M2 0 a2 2 0 0 0 4 0 a2 2 0 0 0 -4 0"
    "M10 0 L15 -1 V5 H14 V1 H13 V5 H12 V1 H11 V5 H10 Z");
constexpr float AwkwardArea = 12 * Pi + 19.5f;

using Colliders = AppTest;

}  // namespace

TEST(Polygons, TrianglesFillARegionAndNothingElse) {
    const std::vector<Vec2> corners = Polygons::Triangulate(Awkward);
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const float own = std::abs(Cross(b - a, c - a)) / 2;
        EXPECT_TRUE(own < 1e-4f || Polygons::Contains(Awkward, (a + b + c) / 3.0f));
        area += own;
    }
    EXPECT_NEAR(area, AwkwardArea, 0.1f);
}

TEST(Polygons, ASimplifiedLineKeepsItsEndsItsCornersAndItsTurnsBack) {
    EXPECT_EQ(Polygons::Simplified({{0, 0}, {1, 0.05f}, {2, 0}, {2, 1}, {2, 3}, {2, 2}}, 0.1f),
              (Polyline{{0, 0}, {2, 0}, {2, 3}, {2, 2}}));
}

TEST(Polygons, SplitsIntoConvexPiecesOfLikeSize) {
    const std::vector<Polyline> pieces = Polygons::SplitConvex(Awkward, 80);
    EXPECT_NEAR(pieces.size(), 80, 25);
    for (const Polyline& piece : pieces) {
        EXPECT_THAT(Polygons::Area({piece}) / (AwkwardArea / 80), testing::AllOf(testing::Gt(0.2f), testing::Lt(1.7f)));
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            EXPECT_GT(Cross(b - a, c - b), -1e-5f);
        }
    }
    const Region all = Polygons::Filled(pieces, FillRule::NonZero);
    EXPECT_LT(Polygons::Area(Polygons::Subtract(Awkward, all)), AwkwardArea * 0.01f);
    EXPECT_LT(Polygons::Area(Polygons::Subtract(all, Awkward)), AwkwardArea * 0.03f);
    EXPECT_TRUE(Polygons::SplitConvex({{{0, 0}, {1, 1}, {2, 2}}}, 80).empty());
}

TEST_F(Colliders, AnswerWhereTheirObjectsAreByLayerAndOnlyWhileRunning) {
    Object& object = Place(R"({"position": [10, 0], "scale": 2, "layer": "Level", "components": {
        "PolygonCollider": {"paths": [[[0, 0], [2, 0], [0, 2]]]}, "SplinePath": {"path": "M0 0 H2"}}})");
    EXPECT_TRUE(Physics::Raycast({11, 1}, {Layer::Level}));
    EXPECT_FALSE(Physics::Raycast({11, 1}, {Layer::Default}));
    EXPECT_FALSE(Physics::Raycast({13, 3}));
    EXPECT_EQ(Physics::OverlapCircle({11, 1}, 0.4f).at(0).point, Vec2(11, 1));
    EXPECT_EQ(Physics::OverlapCircle({9.7f, 1}, 0.4f).at(0).point, Vec2(10, 1));
    EXPECT_TRUE(Physics::OverlapCircle({9.5f, 1}, 0.4f).empty());

    const auto& spline = object.Require<SplinePath>();
    EXPECT_EQ(spline.PositionAt(spline.Travel(0, 3)), Vec3(13, 0, 0));

    object.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({11, 1}));
}
