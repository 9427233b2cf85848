/*
 * Paints small scenes into an offscreen window and judges them by the pixels read back. A test
 * places objects, Paint lists the scene, draws it and keeps the picture in shot, and At looks up
 * the pixel under a world position. Some tests fill the draw list by hand instead, and some also
 * check whether a paint drew at all or how many calls it took. Where drawing just the changes has
 * to match drawing everything, changing the background forces the whole picture.
 */
#include "engine/core/Random.h"
#include "engine/core/Viewport.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FastLineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Pipeline.h"
#include "support/AppTest.h"

namespace {

// With a camera size of 8, 320 pixels are 16 units. The view runs from -4.5 to 4.5 across and from
// -8 to 8 upwards, so an art of 400 units, 4 in the world, fits at full size.
constexpr Vec2 WindowSize{180, 320};
constexpr Color32 White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Within 2 in each colour, where a share of one colour is rounded.
auto Near(Color32 expected) {
    using testing::AllOf, testing::Field, testing::Ge, testing::Le;
    const auto channel = [](std::uint8_t Color32::*which, int value) {
        return Field(which, AllOf(Ge(std::max(value - 2, 0)), Le(std::min(value + 2, 255))));
    };
    // Alpha is left out of the comparison.
    return AllOf(channel(&Color32::r, expected.r), channel(&Color32::g, expected.g), channel(&Color32::b, expected.b));
}

// A world unit is 20 pixels, and the background is white.
class PainterTest : public AppTest {
protected:
    PainterTest() {
        Viewport::SetWindowSize(WindowSize);
        Place(R"({"tag": "MainCamera", "components": {"Camera": {"orthographicSize": 8}}})");
        WriteContent("square.svg", R"(<svg viewBox="0 0 400 400"><rect width="400" height="400" fill="#fff"/></svg>)");
        WriteContent("disc.svg", R"(<svg viewBox="0 0 400 400"><circle cx="200" cy="200" r="200" fill="#fff"/></svg>)");
    }

    // Returns whether anything had to be drawn.
    bool Paint() {
        Application::Draw(painter.BeginList());
        return Show();
    }
    // Apart from Paint, so that a test can show a list it filled itself. The window is read even
    // when nothing was drawn, and shot then holds what is still on show.
    bool Show() {
        const bool drew = painter.Paint();
        shot = Pipeline::ReadWindow(WindowSize);
        return drew;
    }
    Color32 At(Vec2 world) const {
        const Pixel2 pixel = Camera::Main()->WorldToScreen() * world;
        return shot.At(pixel.x, pixel.y);
    }
    // Objects made later come later in the tree and so lie on top at the same sorting order. The
    // reference lets a test go on to move or change the sprite.
    SpriteRenderer& PlaceSprite(const AssetRef<Sprite>& sprite, Color32 color = White) {
        auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.color = color.ToColor();
        return renderer;
    }
    static AssetRef<Sprite> Svg(const std::string& path) { return Content::Load<Sprite>(path); }

    // Declared before the painter, so that it is built first and destroyed last, and the painter
    // never outlives it.
    Window window{"Test", WindowSize, Window::Kind::Offscreen};
    Painter painter;
    Bitmap shot;
};

}  // namespace

TEST_F(PainterTest, DrawsBySortingOrderThenTreeOrderAndOnlyWhenSomethingChanged) {
    SpriteRenderer& first = PlaceSprite(Svg("square.svg"), Red);
    PlaceSprite(Svg("disc.svg"), Green);
    // The same texture as the first, so it would be batched under the disc if overlaps were ignored.
    PlaceSprite(Svg("square.svg"), Blue).GetObject().SetPosition({3, 0, 0});
    EXPECT_TRUE(Paint());
    EXPECT_EQ(At({0, 0}), Green);
    // A corner of the square, 2.7 from the middle and so outside the disc's radius of 2.
    EXPECT_EQ(At({-1.9f, 1.9f}), Red);
    EXPECT_EQ(At({1.5f, 0}), Blue);
    // Nothing has changed since the last paint, so there is nothing to draw.
    EXPECT_FALSE(Paint());

    first.sortingOrder = 1;
    EXPECT_TRUE(Paint());
    EXPECT_EQ(At({1.5f, 0}), Red);
    // The scene is the same, but the picture must be drawn again.
    painter.Invalidate();
    EXPECT_TRUE(Paint());
}

// Shuffles half see-through sprites at random, some of them under a mask, and compares each
// partial repaint with a full one. With an alpha of 0.6, a sprite left out, left behind or drawn
// twice changes the colour.
TEST_F(PainterTest, DrawingOnlyTheChangesGivesThePictureThatDrawingEverythingDoes) {
    const Vec2 center(0);
    const std::array sprites{Svg("disc.svg"), Svg("square.svg"),
                             Sprite::FromMesh(MakeStrokeMesh({&center, 1}, 200, 9))};
    Object& mask = Object::Create("Mask");
    mask.Add<SpriteMask>().sprite = sprites[0];
    std::vector<SpriteRenderer*> renderers;
    for (std::size_t i = 0; i < 24; ++i) {
        SpriteRenderer& renderer = Object::Create("Sprite", i < 4 ? &mask : nullptr).Add<SpriteRenderer>();
        renderer.sprite = sprites[i % 3];
        renderer.color = std::array{Red, Green}[i % 2].ToColor().WithAlpha(0.6f);
        renderer.GetObject().SetLocalScale(0.4f);
        renderers.push_back(&renderer);
    }
    const auto anyPlace = [] { return Vec3(Random::Range(-4.0f, 4.0f), Random::Range(-7.0f, 7.0f), 0); };
    const auto changeOne = [&] {
        // Relies on Range leaving out its upper bound for whole numbers: the indices end at 23.
        SpriteRenderer& renderer = *renderers[Random::Range(0, 24)];
        Object& object = renderer.GetObject();
        switch (Random::Range(0, 6)) {
            case 0: renderer.sortingOrder = Random::Range(0, 3); break;
            case 1: object.SetActive(!object.IsActiveSelf()); break;
            case 2: object.SetLocalScale(Random::Range(0.2f, 0.7f)); break;
            case 3: object.SetLocalRotation(FromEuler({0, 0, Random::Range(0.0f, 90.0f)})); break;
            // The first four sprites are children of the mask, so they grow and shrink with it.
            case 4: mask.SetLocalScale(Random::Range(0.5f, 2.0f)); break;
            default: object.SetPosition(anyPlace());
        }
    };

    for (int round = 0; round < 60; ++round) {
        // One to eight changes between paints, so that changed areas also meet and overlap.
        for (int change = 0; change <= round % 8; ++change) changeOne();
        Paint();
        const Bitmap changed = shot;
        // A new background touches every pixel, so the whole picture is drawn. White comes last to
        // restore the colour the partial picture had, and the two must then match exactly.
        for (const Color32 background : {Blue, White}) {
            Camera::Main()->background = background.ToColor();
            Paint();
        }
        ASSERT_TRUE(changed.pixels == shot.pixels) << round;
    }
}

TEST_F(PainterTest, AHurriedPictureIsWithinAShadeOfTheUsualAndTheNextPaintDrawsItWhole) {
    // Shades across the cover, which lies on the pixels, show where it is sampled.
    WriteContent("cover.svg", R"svg(<svg viewBox="0 0 1440 2520"><linearGradient id="shade" x2="1" y2="0.3">
        <stop offset="0" stop-color="#0a3"/><stop offset="1" stop-color="#f6c"/></linearGradient>
        <rect width="1440" height="2520" fill="url(#shade)"/></svg>)svg");
    PlaceSprite(Svg("cover.svg"));
    // Plain, see-through and coloured, turned and not.
    const std::array<std::pair<Color32, float>, 4> pictures{
        {{White, 12}, {{255, 255, 255, 96}, 0}, {{255, 255, 255, 3}, 0}, {{40, 80, 200, 255}, 30}}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Object& picture = PlaceSprite(Svg("disc.svg"), pictures[i].first).GetObject();
        picture.SetPosition({-3.1f + 2.05f * static_cast<float>(i), 1.37f * static_cast<float>(i) - 2, 0});
        picture.SetLocalScale(0.55f);
        picture.SetLocalRotation(FromEuler({0, 0, pictures[i].second}));
    }
    // Holds for one paint. The next has to draw although the scene is unchanged, and must come out
    // the same as a full repaint.
    painter.HurryNextPaint();
    Paint();
    const Bitmap hurried = shot;
    EXPECT_TRUE(Paint());
    const Bitmap next = shot;
    for (const Color32 background : {Blue, White}) {
        Camera::Main()->background = background.ToColor();
        Paint();
    }
    EXPECT_TRUE(next.pixels == shot.pixels);
    const auto isNear = [](Color32 a, Color32 b) {
        // The channels widen to int before the subtraction, so a negative difference does not wrap
        // around.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 2;
    };
    EXPECT_TRUE(std::ranges::equal(hurried.pixels, shot.pixels, isNear));
}

TEST_F(PainterTest, AMaskHoldsOnlyWhatIsBelowIt) {
    // The brush is 8 wide and would cover both points tested near the middle, so it is the mask
    // that keeps (1.8, 1.8) white. The blue line is not below the mask and is drawn outside it.
    Object& masked = Place(R"({"components": {"SpriteMask": {}}, "children": [{"name": "Brush", "components":
        {"LineRenderer": {"positions": [[-4, 0], [4, 0]], "width": 8, "color": "#f00"}}}]})");
    Place(R"({"components": {"LineRenderer": {"positions": [[0, 0], [0, -6]], "color": "#00f"}}})");
    // A first frame without a mask draws without the stencil, which the next must bring back.
    masked.SetActive(false);
    Paint();
    masked.SetActive(true);
    const Vec2 center(0);
    // A stroke of a single point is a round dot of radius 2, the same shape as the disc, but a
    // mesh instead of a picture.
    for (const auto& shape : {Svg("disc.svg"), Sprite::FromMesh(MakeStrokeMesh({&center, 1}, 200, 0))}) {
        masked.Require<SpriteMask>().sprite = shape;
        Paint();
        EXPECT_EQ(At({1.8f, 0}), Red);
        EXPECT_EQ(At({1.8f, 1.8f}), White);
        EXPECT_EQ(At({0, -6.3f}), Blue);
        // The line ends in a round cap: 0.3 straight beyond the end is covered, 0.64 away on the
        // diagonal is not.
        EXPECT_EQ(At({0.45f, -6.45f}), White);
    }
}

TEST_F(PainterTest, EdgesAreSmoothWithoutADarkFringe) {
    PlaceSprite(Svg("disc.svg"), Red).GetObject().SetLocalRotation(FromEuler({0, 0, 20}));
    const auto texture = MakeAsset<Texture>(2, 1, Color32{0, 0, 0, 0});
    // The clear pixel is black, so blending it carelessly with its red neighbour would darken the
    // edge.
    texture->SetPixels({Red, {0, 0, 0, 0}});
    Object& stretched = PlaceSprite(Sprite::FromTexture(texture)).GetObject();
    stretched.SetLocalScale(100);
    stretched.SetPosition({0, 5, 0});
    Paint();
    // Red on white keeps the red channel full everywhere, so any lower value is a dark fringe.
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Color32 pixel) { return pixel.r >= 254; }));
    // Rows 100 to 219 hold the whole disc, which is 80 pixels high about row 160, but not the
    // stretched texture further up. In between red and white, green takes middle values, which
    // only a smoothed edge gives.
    const auto aroundDisc = std::span(&shot.At(0, 100), &shot.At(0, 220));
    EXPECT_GT(std::ranges::count_if(aroundDisc, [](Color32 pixel) { return pixel.g > 30 && pixel.g < 225; }), 100);
}

TEST_F(PainterTest, WhiteSeeThroughPicturesShowWhatIsBehindThemEachByItsOwnOpacity) {
    PlaceSprite(Svg("square.svg"), Blue).GetObject().SetLocalScale(2);
    // One picture, so both would be drawn in one call if their opacities were not told apart.
    constexpr std::array<std::pair<float, std::uint8_t>, 2> Panes{{{-1.5f, 128}, {1.5f, 64}}};
    for (const auto& [x, opacity] : Panes) {
        Object& pane = PlaceSprite(Svg("square.svg"), {255, 255, 255, opacity}).GetObject();
        pane.SetLocalScale(0.5f);
        pane.SetPosition({x, 0, 0});
    }
    Paint();
    // White at 128 of 255 over blue lifts red and green to 128 and leaves blue full.
    EXPECT_THAT((std::array{At({-1.5f, 0}), At({1.5f, 0}), At({0, 3})}),
                testing::ElementsAre(Near({128, 128, 255, 255}), Near({64, 64, 255, 255}), Near(Blue)));
}

TEST_F(PainterTest, BeyondSoManyCallsFadedPicturesJoinTheCallsThatColour) {
    // A row of overlapping squares, coloured and faded by turns, would need a call for each.
    Camera::Main()->background = Blue.ToColor();
    // Steps of 0.3 between squares 1.2 wide make each overlap its neighbours, so their order has
    // to survive the joining. At x = 4 the last, faded square lies alone on the blue ground.
    for (int i = 0; i < 26; ++i) {
        Object& square = PlaceSprite(Svg("square.svg"), i % 2 ? Color32{255, 255, 255, 128} : Red).GetObject();
        square.SetLocalScale(0.3f);
        square.SetPosition({-4 + 0.3f * static_cast<float>(i), 0, 0});
    }
    Paint();
    // The ground is coloured too, and shares the squares' atlas.
    EXPECT_EQ(painter.DrawCalls(), 1);
    EXPECT_THAT((std::array{At({-4, 0}), At({4, 0})}), testing::ElementsAre(Red, Near({128, 128, 255, 255})));
}

TEST_F(PainterTest, AStrokeIsSolidAlongItsLineAndFadesOutAcrossItsEdge) {
    // In art units: a world unit is 100 of them, and 20 pixels. The line turns sharply at the top.
    const std::array line{Vec2(-300, -300), Vec2(0, 0), Vec2(300, -300)};
    const AssetRef<Mesh> mesh = MakeStrokeMesh(line, 100, 40);
    PlaceSprite(Sprite::FromMesh(mesh), Red);
    Paint();
    const Vec2 across = glm::normalize(Vec2(1, 1)), top(0), end(3, -3), onward = glm::normalize(Vec2(1, -1));
    const Vec2 middle = (top + end) / 2.0f;
    // The edge is 1 unit from the line, and these points lie 0.25 inside it: beside a leg, over
    // the corner and beyond the end.
    for (const Vec2 solid : {middle, middle + across * 0.75f, top + Vec2(0, 0.75f), end + onward * 0.75f}) {
        EXPECT_EQ(At(solid), Red) << solid.x << ", " << solid.y;
    }
    // A pointed corner would reach 1.41 above the turn, so a clear pixel at 1.25 shows that it is
    // rounded.
    for (const Vec2 clear : {middle - across * 1.25f, top + Vec2(0, 1.25f), end + onward * 1.25f}) {
        EXPECT_EQ(At(clear), White) << clear.x << ", " << clear.y;
    }
    EXPECT_NEAR(At(middle + across).g, 128, 24);

    std::vector<Vec2> gentle;
    // Bends this slight must stay cheap: fewer than three triangles for each point.
    for (int i = 0; i < 100; ++i) gentle.emplace_back(10 * i, i % 2);
    EXPECT_LT(MakeStrokeMesh(gentle, 100, 40)->subMeshes[0].size(), 3 * 3 * gentle.size());
}

TEST_F(PainterTest, AnOverlayRepeatsInTheWorldInsideItsShape) {
    WriteContent("half.svg", R"(<svg viewBox="0 0 64 64"><rect width="32" height="64" fill="#fff"/></svg>)");
    SpriteRenderer& renderer = PlaceSprite(nullptr);
    renderer.OwnMaterial().SetTexture("_OverlayTex", Svg("half.svg"));
    // Half a repeat for each unit makes a tile 2 units wide, so blue and white take turns unit by
    // unit. The stripes must fall alike on the picture and the mesh, and (-1.7, 1.7) lies outside
    // both.
    renderer.OwnMaterial().SetTextureScale("_OverlayTex", Vec2(0.5f));
    renderer.OwnMaterial().SetColor("_OverlayColor", Blue.ToColor());
    const Vec2 center(0);
    for (const auto& shape : {Svg("disc.svg"), Sprite::FromMesh(MakeStrokeMesh({&center, 1}, 200, 0))}) {
        renderer.sprite = shape;
        Paint();
        EXPECT_THAT((std::array{At({-1.5f, 0}), At({-0.5f, 0}), At({0.5f, 0}), At({-1.7f, 1.7f})}),
                    testing::ElementsAre(Blue, White, Blue, White));
    }
}

TEST_F(PainterTest, AGrowingLineShowsOnceAppliedAndKeepsItsCurve) {
    auto& line = Object::Create("Line").Add<FastLineRenderer>();
    line.color = Red.ToColor();
    const auto onArc = [](float degrees) { return Vec3(Affine::Turning(degrees).x * 4.0f, 0); };
    // 270 pieces of one degree each. They are held back until Apply, so the first paint shows none
    // of them.
    for (float degrees = 0; degrees < 270; ++degrees) line.Append({onArc(degrees), onArc(degrees + 1), 0.15f});
    Paint();
    EXPECT_THAT(shot.pixels, testing::Each(White));

    line.Apply();
    Paint();
    for (float degrees = 0; degrees <= 270; degrees += 5) EXPECT_EQ(At(onArc(degrees)), Red) << degrees;
    // Ten degrees past the end is 0.7 along the arc, well clear of the line's width.
    EXPECT_EQ(At(onArc(280)), White);

    // Unlike Append, this shows without a call to Apply.
    line.Reset();
    Paint();
    EXPECT_THAT(shot.pixels, testing::Each(White));
}

TEST_F(PainterTest, AChangedBlockOfATextureShows) {
    const auto texture = MakeAsset<Texture>(4, 4, Red);
    PlaceSprite(Sprite::FromTexture(texture)).GetObject().SetLocalScale(100);
    Paint();
    // The block starts at column 2, row 2 and is 2 wide, so four pixels make two rows. It shows at
    // the upper right, as rows count from the bottom.
    texture->SetPixels(2, 2, 2, std::vector(4, Green));
    EXPECT_TRUE(Paint());
    EXPECT_EQ(At({1, 1}), Green);
    EXPECT_EQ(At({1, -1}), Red);
    // Columns 3 and 4 would run past the width of 4.
    EXPECT_THROW(texture->SetPixels(3, 2, 2, std::vector(4, Green)), std::invalid_argument);
}

TEST_F(PainterTest, AnOpaqueCoverHidesWhatIsBehindItAndIsWholeWhenItMoves) {
    WriteContent("cover.svg", R"(<svg viewBox="0 0 1440 2520">
        <rect width="1440" height="2520" fill="#0f0"/><rect width="1440" height="200" fill="#00f"/></svg>)");
    PlaceSprite(Svg("disc.svg"), Red);
    Object& cover = PlaceSprite(Svg("cover.svg")).GetObject();
    Paint();
    // The cover is 14.4 by 25.2 units, more than the window, so the disc behind it costs no call.
    EXPECT_EQ(painter.DrawCalls(), 1);
    EXPECT_THAT(shot.pixels, testing::Each(Green));

    // Puts the cover's top at -0.4. The blue band, which was above the view until now, must appear
    // from there to -2.4, and the disc shows again above it.
    cover.SetPosition({0, -13, 0});
    Paint();
    EXPECT_THAT((std::array{At({0, 1}), At({0, -1}), At({0, -5})}), testing::ElementsAre(Red, Blue, Green));
}

TEST_F(PainterTest, SlicesKeepTheirBordersAndClipsNest) {
    WriteContent("frame.svg", R"(<svg viewBox="0 0 60 60" data-slice="20 20 20 20">
        <rect width="60" height="60" fill="#f00"/><rect x="10" y="10" width="40" height="40" fill="#00f"/></svg>)");
    // Skips listing the scene, so the frame is the one thing added to the list.
    DrawList& list = painter.BeginList();
    list.PushClip({{0, 0}, {180, 100}});
    // Meets the first clip in rows 50 to 99, and just those may show the frame.
    list.PushClip({{0, 50}, {180, 320}});
    list.AddSlicedSprite(Svg("frame.svg"), {{10.3f, 0}, {170, 300}}, Affine(), Color::White());
    Show();
    // The borders keep their size while the middle stretches: 10 pixels of red from 10.3 on, where
    // even stretching would give about 27. The checks begin at 11, since the edge falls within a
    // pixel.
    EXPECT_THAT(std::span(&shot.At(11, 70), 8), testing::Each(Red));
    EXPECT_THAT(std::span(&shot.At(22, 70), 136), testing::Each(Blue));
    EXPECT_THAT((std::array{shot.At(90, 49), shot.At(90, 50), shot.At(90, 99), shot.At(90, 100)}),
                testing::ElementsAre(White, Blue, Blue, White));
}

TEST_F(PainterTest, WhatStaysOnScreenSurvivesTheAtlasFillingUp) {
    PlaceSprite(Sprite::Load("disc.svg"), Red).GetObject().SetLocalScale(0.4f);
    SpriteRenderer& changing = PlaceSprite(nullptr, Blue);
    changing.GetObject().SetLocalScale(0.45f);
    changing.GetObject().SetPosition({0, 4, 0});
    for (int frame = 0; frame < 300; ++frame) {
        // Loads the picture anew on every frame to fill the atlas, while the disc, loaded once,
        // has to stay intact. The point at 0.75 each way is a clear corner of the disc's picture.
        changing.sprite = Sprite::Load("square.svg");
        Paint();
        // The plain ground, then both tinted pictures from one atlas.
        ASSERT_EQ(painter.DrawCalls(), 2);
        ASSERT_THAT((std::array{At({0, 0}), At({0.75f, 0.75f}), At({0, 4})}), testing::ElementsAre(Red, White, Blue));
    }
}

TEST_F(PainterTest, WhatAMaskHoldsIsDrawnOnlyWithinTheMasksBox) {
    DrawList list;
    list.Reset(WindowSize);
    const Affine artToScreen{{0.1f, 0}, {0, 0.1f}, {40, 60}};
    list.SetMask(Svg("square.svg"), artToScreen, 0.5f);
    list.AddLine({-100, 50}, {300, 50}, 80, {}, Color::White());
    // The square lies from (20, 40) to (60, 80); its box takes a pixel more for its smooth edge.
    const Rect clip = list.Items().back().clip, square{{20, 40}, {60, 80}}, around = square.Grown(2);
    // With gives the box around both, so an unchanged result means that the clip already holds the
    // square.
    EXPECT_EQ(clip.With(square), clip);
    EXPECT_EQ(around.With(clip), around);
}
