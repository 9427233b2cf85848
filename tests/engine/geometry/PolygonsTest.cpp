/*
 * Checks the cutting, simplifying and splitting of flat regions, and then what a placed collider
 * and spline answer in world units. The polygon checks lean on areas: pieces that lie inside a
 * region and add up to its area leave neither gap nor overlap. One shape with a curved hole and
 * narrow teeth serves both the triangles and the convex pieces.
 */
#include "engine/geometry/PolygonCollider.h"
#include "engine/geometry/SplinePath.h"
#include "engine/geometry/SvgPath.h"
#include "support/AppTest.h"

namespace {

// A ring, and beside it a comb with a slanting back.
const Region Awkward = ParseSvgPath(
    "M0 0 a4 4 0 0 0 8 0 a4 4 0 0 0 -8 0 M2 0 a2 2 0 0 0 4 0 a2 2 0 0 0 -4 0"
    "M10 0 L15 -1 V5 H14 V1 H13 V5 H12 V1 H11 V5 H10 Z");
// The ring is 16 Pi less 4 Pi: its inner circle counts as a hole though both circles run the same
// way round. The comb is a back of 5, three teeth of 4 and a slant of 5 * 1 / 2, together 19.5.
constexpr float AwkwardArea = 12 * Pi + 19.5f;

using Colliders = AppTest;

float AreaOfTriangles(const std::vector<Vec2>& corners, const Region& region) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const float own = Cross(b - a, c - a) / 2;
        EXPECT_GT(own, 0) << "a triangle turns clockwise or is empty";
        // A sliver is let off, as rounding can put its centre just across the region's edge.
        EXPECT_TRUE(own < 1e-4f || Polygons::Contains(region, (a + b + c) / 3.0f));
        area += own;
    }
    return area;
}

}  // namespace

TEST(Polygons, TrianglesFillARegionAndNothingElse) {
    const std::vector<Vec2> corners = Polygons::Triangulate(Awkward);
    EXPECT_NEAR(AreaOfTriangles(corners, Awkward), AwkwardArea, 0.1f);
}

// Four holes in a box make 20 corners, so 20 - 2 + 2 * 4 = 26 triangles. An island adds its own: 8
// for the frame around the lake and 1 for itself. Corners along a straight side add none.
TEST(Polygons, ARegionTakesATriangleForEachCornerLessTwoAndTwoMoreForEachHole) {
    const struct {
        const char* name;
        Region region;
        std::size_t triangles;
    } cases[] = {
        {"a comb", ParseSvgPath("M0 0 H5 V5 H4 V1 H3 V5 H2 V1 H1 V5 H0 Z"), 10},
        {"a spiral, turned clockwise",
         {{{0, 0}, {0, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {1, 3}, {1, 0}}},
         8},
        {"a frame", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}, 8},
        {"holes side by side and behind each other",
         {{{0, 0}, {9, 0}, {9, 3}, {0, 3}},
          {{1, 1}, {2, 1}, {2, 2}, {1, 2}},
          {{4, 1.2f}, {5, 1.2f}, {5, 2.2f}, {4, 2.2f}},
          {{7, 0.5f}, {8, 0.5f}, {8, 1.5f}, {7, 1.5f}},
          {{7.2f, 1.8f}, {8.3f, 1.8f}, {8.3f, 2.5f}, {7.2f, 2.5f}}},
         26},
        {"a hole touching the outline", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{2, 0}, {3, 2}, {1, 2}}}, 5},
        {"an island in a lake",
         {{{0, 0}, {6, 0}, {6, 6}, {0, 6}}, {{1, 1}, {5, 1}, {5, 5}, {1, 5}}, {{2, 2}, {4, 2}, {3, 4}}},
         9},
        {"corners on a straight side", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 1}}}, 2},
    };
    for (const auto& [name, region, triangles] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Vec2> corners = Polygons::Triangulate(region);
        EXPECT_EQ(corners.size(), 3 * triangles);
        EXPECT_NEAR(AreaOfTriangles(corners, region), Polygons::Area(region), 1e-3f);
    }
}

// The second point is 0.05 off the line from (0, 0) to (2, 0), within the tolerance of 0.1, and
// goes. (2, 3) stays although it is in line with its neighbours, because the line turns back
// there.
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
            // A convex piece never turns right; the small allowance is for rounding.
            EXPECT_GT(Cross(b - a, c - b), -1e-5f);
        }
    }
    const Region all = Polygons::Filled(pieces, FillRule::NonZero);
    EXPECT_LT(Polygons::Area(Polygons::Subtract(Awkward, all)), AwkwardArea * 0.01f);
    EXPECT_LT(Polygons::Area(Polygons::Subtract(all, Awkward)), AwkwardArea * 0.03f);
    // Three points in a row enclose nothing, so there is nothing to split.
    EXPECT_TRUE(Polygons::SplitConvex({{{0, 0}, {1, 1}, {2, 2}}}, 80).empty());
}

TEST_F(Colliders, AnswerWhereTheirObjectsAreByLayerAndOnlyWhileRunning) {
    // Scaled by 2 and moved by 10, the triangle has its corners at (10, 0), (14, 0) and (10, 4).
    Object& object = Place(R"({"position": [10, 0], "scale": 2, "layer": "Level", "components": {
        "PolygonCollider": {"paths": [[[0, 0], [2, 0], [0, 2]]]}, "SplinePath": {"path": "M0 0 H2"}}})");
    EXPECT_TRUE(Physics::Raycast({11, 1}, {Layer::Level}));
    EXPECT_FALSE(Physics::Raycast({11, 1}, {Layer::Default}));
    EXPECT_FALSE(Physics::Raycast({13, 3}));
    EXPECT_EQ(Physics::OverlapCircle({11, 1}, 0.4f).at(0).point, Vec2(11, 1));
    // The nearest point of the side is 0.3 away, within the radius; from 9.5 it would be 0.5.
    EXPECT_EQ(Physics::OverlapCircle({9.7f, 1}, 0.4f).at(0).point, Vec2(10, 1));
    EXPECT_TRUE(Physics::OverlapCircle({9.5f, 1}, 0.4f).empty());

    const auto& spline = object.Require<SplinePath>();
    EXPECT_EQ(spline.PositionAt(spline.Travel(0, 3)), Vec3(13, 0, 0));

    object.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({11, 1}));
}
