/*
 * Runs two path prototypes in their scene and a paint canvas built by hand, and reads the results
 * back as line segments and pixels. Input goes in as presses, taps or direct calls, and frames are
 * run where time matters. Each fixture builds its objects in its constructor, so every test starts
 * afresh.
 */
#include "drawing/prototypes/BasePaint.h"
#include "engine/assets/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/FastLineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AppTest.h"

namespace {

class PrototypesTest : public AppTest {
protected:
    PrototypesTest() {
        Scenes::Load("Prototypes");
        RunFrames(2);
    }

    static auto Line(std::string_view name) { return Find<FastLineRenderer>(name).Segments(); }
    static void ExpectNear(Vec3 point, Vec2 wanted) { EXPECT_LT(glm::distance(point, Vec3(wanted, 0)), 1e-3f); }
};

TEST_F(PrototypesTest, PathDrawerDotsItsSplineAndWalksItOnceWhileHeld) {
    EXPECT_EQ(FindObject("Tracer").ChildCount(), 43u);
    ExpectNear(FindObject("Tracer").Child(0).Position(), {-5, 9});
    EXPECT_TRUE(Line("Tracer").empty());

    Press({10, 10});
    RunSeconds(1.6);
    EXPECT_EQ(Logged("End path"), 0);
    RunSeconds(1);
    EXPECT_EQ(Logged("End path"), 1);
    ExpectNear(Line("Tracer").back().end, {3, 9});
}

TEST_F(PrototypesTest, PathCreaterJoinsThePressesFromTheOrigin) {
    // The points are chosen in world units and turned into screen positions, so the expected ends
    // don't depend on the camera's view.
    Tap(Camera::Main()->WorldToScreen() * Vec2(1, 1));
    Tap(Camera::Main()->WorldToScreen() * Vec2(2, 1));
    ASSERT_EQ(Line("Ruler").size(), 2u);
    // The first segment starts at the origin, which was never pressed, so two taps give two
    // segments.
    ExpectNear(Line("Ruler")[0].start, {0, 0});
    ExpectNear(Line("Ruler")[1].start, {1, 1});
    ExpectNear(Line("Ruler")[1].end, {2, 1});
}

// A canvas of 20 by 20 pixels, with a collider over all of it.
class BasePaintTest : public AppTest {
protected:
    static constexpr int Side = 20;

    BasePaintTest() {
        Object& canvas = Place(R"({"layer": "Level", "children": [{"name": "Brush"}], "components": {
            "SpriteRenderer": {}, "PolygonCollider": {"paths": [[[-0.2, -0.2], [0.2, -0.2], [0.2, 0.2], [-0.2, 0.2]]]},
            "BasePaint": {"path": "Brush", "Drawing_Layers": ["Level"], "Reset": true}}})");
        canvas.Require<SpriteRenderer>().sprite = Sprite::FromTexture(texture);
        paint = canvas.Require<BasePaint>();
        RunFrames();
    }

    void PaintAt(Vec2 pixel) {
        paint->path->SetPosition(Vec3((pixel - Side / 2.0f) / Sprite::ArtUnitsPerWorldUnit, 0));
        paint->OnMouseButtonHold();
    }

    int Painted() const { return static_cast<int>(std::ranges::count(texture->Pixels(), paint->penColor)); }

    // Initialised before the constructor's body, which hands it to the sprite.
    AssetRef<Texture> texture = MakeAsset<Texture>(Side, Side);
    Ref<BasePaint> paint;
};

TEST_F(BasePaintTest, PaintsDiscsThatAreCutAtTheEdges) {
    EXPECT_EQ(texture->Pixels().front(), Color32::From(Color::White()));
    // Thickness 3 reaches three pixels each way: 7 by 7 less the four corners is 45. At the left
    // edge columns 0 to 3 remain, 7 + 7 + 7 + 5 = 26. The last brush is within 50 pixels of the
    // canvas, but its centre is off it, so nothing is painted.
    const struct {
        Vec2 pixel;
        int thickness, painted;
    } cases[] = {{{5, 8}, 0, 1},   {{5, 8}, 1, 9},  {{5, 8}, 3, 45}, {{0, 8}, 3, 26},
                 {{19, 19}, 1, 4}, {{5, 0}, 3, 26}, {{45, 8}, 50, 0}};
    for (const auto& [pixel, thickness, painted] : cases) {
        paint->ResetCanvas();
        paint->penThickness = thickness;
        PaintAt(pixel);
        EXPECT_EQ(Painted(), painted) << pixel.x << ", " << pixel.y << " with " << thickness;
    }
}

TEST_F(BasePaintTest, KeepsTheMarksBetweenThrottledPushes) {
    paint->realTimeTexUpdate = false;
    for (const float x : {1, 2, 3}) PaintAt({x, 4});
    paint->OnMouseButtonUp();
    // Only the first mark has reached the texture; the release doesn't push the other two.
    EXPECT_EQ(Painted(), 1);

    RunSeconds(0.2);
    PaintAt({9, 4});
    // The next push carries the waiting marks along: 1 + 2 + 1 = 4.
    EXPECT_EQ(Painted(), 4);
    EXPECT_EQ(texture->Pixels()[4 * Side + 2], paint->penColor);
}

}  // namespace
