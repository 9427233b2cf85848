/*
 * Plays levels from the first press on a line to the win, and checks the pen, paint, undo,
 * blueprint and camera on the way. The fixture's tests start with the house picture open, and
 * their helpers build on one another: draw both strokes, wait for the colour panel, choose blue,
 * press on the pen. What the level asks for is read from the recording host, whose callbacks the
 * tests call to choose and confirm. World units are a hundredth of the picture's, with the origin
 * in the picture's middle and y upwards.
 */
#include "drawing/LevelFixture.h"
#include "drawing/camera/CameraShaker.h"
#include "drawing/draw/PathContent.h"
#include "drawing/draw/Point.h"
#include "drawing/level/BlueprintController.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PointColor.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/Pen.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Device.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"

namespace {

// Two strokes, 8.2 and 1 long. A wall of 10 by 10 about the origin, and a small door in front of it.
constexpr const char* House =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 1300" width="1100" height="1300" data-name="House">
  <g id="areas">
    <path id="wall" fill="#f00" data-palette="#00f #f00" d="M50 150 h1000 v1000 h-1000 Z"/>
    <path id="door" fill="#0f0" data-palette="#0f0 #00f #fff" d="M500 950 h100 v200 h-100 Z"/>
  </g>
  <g id="bonus"><circle id="shine" data-area="wall" cx="200" cy="300" r="20"/></g>
  <g id="strokes" stroke="#000" stroke-width="22"><path id="long" d="M140 150 h820"/><path id="short" d="M500 950 h100"/></g>
  <g id="details"><circle id="knob" data-stroke="short" cx="550" cy="1000" r="9"/></g>
</svg>)";
// A line, and one area of five like squares, whose pieces five divides: exactly 80 % of them can be covered.
constexpr const char* Squares =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 1300" width="1100" height="1300" data-name="Squares">
  <g id="areas"><path id="squares" fill="#f00" data-palette="#00f #f00"
    d="M100 200 h100 v100 h-100 Z M300 200 h100 v100 h-100 Z M500 200 h100 v100 h-100 Z M700 200 h100 v100 h-100 Z
       M900 200 h100 v100 h-100 Z"/></g>
  <g id="bonus"/><g id="strokes" stroke="#000" stroke-width="22"><path id="line" d="M150 400 h800"/></g>
  <g id="details"/>
</svg>)";
// Every area of both pictures offers this as #00f, and none has it as its fill, so the tests paint
// with a colour that is not the picture's own.
constexpr Color Blue{0, 0, 1, 1};

class LevelTest : public LevelFixture {
protected:
    LevelTest() {
        WriteContent("levels/house.svg", House);
        Open("levels/house.svg");
    }

    void DrawAll() {
        DrawStroke();
        DrawStroke();
    }

    // Chooses blue for the wall, and presses on the pen in its middle.
    void StartOnWall() {
        DrawAll();
        ASSERT_TRUE(RunUntil([this] { return bool(host->choose); }));
        ChooseAndPress();
    }

    // Needs an open colour panel, as choose is empty otherwise. The wait lets the pen reach the
    // area before its place is read. A press right on the pen leaves no distance between the two,
    // so finger positions given afterwards are pen positions too.
    void ChooseAndPress() {
        host->choose(Blue);
        RunSeconds(2);
        Press(OnScreen(PenPlace()));
    }

    // Goes round the origin at one turn a second: each step is the angle that one frame covers at
    // that speed. The finger must already be down.
    void RubRound(float seconds, float radius = 3.5f) {
        for (float angle = 0; angle < seconds * 2 * Pi; angle += 2 * Pi * FrameSeconds) {
            MoveTo(OnScreen(Vec2(std::cos(angle), std::sin(angle)) * radius));
        }
    }

    // Keeps the two calls in one order for all tests: the level is disabled first, and only then
    // undone.
    void Undo() {
        level->DisableLevel();
        level->Undo();
    }

    Vec2 PenPlace() const { return Vec2(level->draw->pen->tfPencil->Position()); }
    PaintContent& Wall() const { return *level->paint->paintContents[0]; }
    std::size_t SegmentCount() const { return level->GetObject().GetAllInChildren<PointColor>().size(); }
    static bool Shows(const Ref<SpriteRenderer>& sprite) { return sprite->GetObject().IsActiveInTree(); }
};

}  // namespace

TEST_F(LevelTest, ThePenWalksTheLineWhileHeldAndEachStrokeTakesItsOwnPress) {
    constexpr int Markers = 2;
    EXPECT_EQ(level->draw->pathContents[1]->tfContainer->ChildCount(), 4 + Markers);
    // The finger is well off the line, which shows that the hold moves the pen and not the place
    // of the press.
    Press(OnScreen({3, -2}));
    RunSeconds(1);
    // The long stroke starts at x = (140 - 550) / 100 = -4.1 and lies at y = (650 - 150) / 100 =
    // 5. At 4.1 units a second, one second of holding brings the pen to x = 0.
    EXPECT_LT(glm::distance(PenPlace(), Vec2(0, 5)), 0.001f);
    Release();
    RunSeconds(1);
    EXPECT_FALSE(Shows(level->blueprint->paths[0]));

    Press(OnScreen({3, -2}));
    // About one second of the stroke is left. The other three show that the same hold does not run
    // on into the second stroke.
    RunSeconds(4);
    EXPECT_EQ(level->draw->Index(), 1);
    EXPECT_TRUE(Shows(level->blueprint->paths[0]));
    EXPECT_TRUE(level->draw->pathContents[1]->lineRenderer2->Segments().empty());
    EXPECT_FALSE(World::Find("FxEndPoint"));

    level->Clear();
    EXPECT_TRUE(level->GetObject().GetAllInChildren<Point>().empty());
}

TEST_F(LevelTest, APressOnTheUiIsIgnoredAndOneBesideTheLevelDrawsNothing) {
    // The same press and undo serve both cases below: neither may leave a line, and the undo must
    // find nothing to take back.
    const auto holdAndUndo = [this] {
        Press(OnScreen({0, 0}));
        RunSeconds(0.5);
        EXPECT_TRUE(level->draw->pathContents[0]->lineRenderer2->Segments().empty());
        Release();
        Undo();
        EXPECT_EQ(Logged("Execute index"), 0);
    };
    // A button stretched over the whole canvas, so that the press lands on the UI wherever it is.
    Object& panel = Place(R"({"template": "templates/ui/canvas.json", "children": [
        {"anchor": "stretch", "components": {"Image": {}, "Button": {}}}]})");
    holdAndUndo();
    EXPECT_FALSE(host->isPlay);

    panel.DestroyNow();
    level->GetObject().Require<PolygonCollider>().SetEnabled(false);
    holdAndUndo();
    // Unlike a press on the UI, one beside the level does start play, though it draws nothing.
    EXPECT_TRUE(host->isPlay);
}

TEST_F(LevelTest, APressTiltsThePenOrRightsItOnlyAfterOneThatLasted) {
    // Seconds held, then the angle expected at the release. After the press of no length the fifth
    // leaves the pen upright, and as the fifth has lasted, the sixth tilts it again.
    const std::pair<double, float> presses[] = {{0.2, 0}, {0.2, -5}, {0.2, 0}, {0, 0}, {0.2, 0}, {0.2, -5}};
    for (const auto& [seconds, degrees] : presses) {
        Press(OnScreen({0, 0}));
        RunSeconds(seconds);
        Release();
        // The remainder brings the angle to within half a turn of zero, so that 355 degrees counts
        // as -5.
        EXPECT_NEAR(std::remainder(ToEuler(level->draw->pen->tfPencil->Rotation()).z, 360.0f), degrees, 2);
    }
}

TEST_F(LevelTest, AnUndoTakesBackOneStrokeHoweverManyPressesItTook) {
    // With nothing drawn yet, this undo must change nothing.
    Undo();
    Tap(OnScreen({0, 0}));
    DrawStroke();
    Tap(OnScreen({0, 0}));
    Undo();
    // The tap had only begun the second stroke, so the undo takes back that beginning and the
    // first stroke stays.
    EXPECT_EQ(level->draw->Index(), 1);
    Undo();
    Undo();
    RunSeconds(1);
    EXPECT_EQ(level->draw->Index(), 0);
    // Of the two undos just made, the first takes the index from 1 to 0 and the second finds
    // nothing left, so index 0 is logged once.
    EXPECT_EQ(Logged("Execute index : 0"), 1);
    EXPECT_FALSE(Shows(level->blueprint->paths[0]));
    EXPECT_TRUE(level->draw->pathContents[0]->lineRenderer2->Segments().empty());
    EXPECT_FALSE(level->draw->pathContents[1]->tfContainer->IsActiveSelf());
    EXPECT_LT(glm::distance(Vec2(level->draw->pen->GetObject().Position()), Vec2(-4.1f, 5)), 0.001f);
}

TEST_F(LevelTest, PaintingStartsOnceAndOnlyWhenEveryStrokeIsDrawn) {
    DrawAll();
    Undo();
    Tap(OnScreen({0, 0}));
    RunSeconds(3);
    // The undo came before painting had begun, and must call off the start that the last stroke
    // had set going.
    EXPECT_EQ(host->panelCount, 0);

    DrawStroke();
    Undo();
    DrawStroke();
    RunSeconds(3);
    // A start left over from the drawing that was undone would make this 2.
    EXPECT_EQ(host->panelCount, 1);
}

TEST_F(LevelTest, ALevelHiddenDuringTheFramingStartsPaintingWhenItIsShownAgain) {
    DrawAll();
    // Hidden, shown, and shown once more: the last round checks that painting does not start a
    // second time.
    for (const bool isShown : {false, true, true}) {
        level->GetObject().SetActive(isShown);
        level->ChangeState(isShown);
        RunSeconds(3);
        EXPECT_EQ(host->panelCount, isShown ? 1 : 0);
    }
}

TEST_F(LevelTest, RubbingAndConfirmingEveryAreaWins) {
    std::vector<int> rumbles;
    Device::Current().rumble.Add(&owner, [&](int milliseconds) { rumbles.push_back(milliseconds); });
    StartOnWall();
    // The wall's palette is blue, then red, and red is its fill, so the index is 1. The test
    // chooses blue all the same, and the level can still be won.
    EXPECT_EQ(host->palette.indexCorrect, 1);
    RunSeconds(1);
    // The press covers a disc of radius 3, an area of 9 pi. The wall has 10 * 10 = 100 less the
    // door's 1 * 2, which leaves 98, so the share is about 0.29.
    EXPECT_NEAR(Wall().polygonControl->CountPercent(), 9 * Pi / 98, 0.07f);
    EXPECT_EQ(SegmentCount(), 0);
    EXPECT_FALSE(host->confirm);

    RubRound(1);
    ASSERT_TRUE(host->confirm);
    const PaintTemplate& look = level->blueprint->paintTemplates[0];
    EXPECT_FALSE(Shows(look.ListDrawPattern[0]));

    // With the finger still down, the pen must go home all the same.
    std::exchange(host->confirm, nullptr)();
    RunSeconds(1);
    const Vec2 home = PenPlace();
    MoveTo(OnScreen({-4, 4}));
    // Compared exactly: once the area is confirmed, the finger that is still down must not move
    // the pen at all.
    EXPECT_EQ(PenPlace(), home);
    EXPECT_EQ(look.ListSprites[0]->color, Blue);
    EXPECT_TRUE(Shows(look.ListSprites[0]) && look.ListBonus[0]->IsActiveSelf());
    Release();

    // The small door lies wholly within the press's cover, but it is white until the pen moves.
    DataManager::Instance().GetData<DataUser>()->SetVibration(false);
    ChooseAndPress();
    RunSeconds(0.1);
    // All of the door is covered by the press alone, yet the button must wait until the pen has
    // moved and left paint.
    EXPECT_EQ(level->paint->paintContents[1]->polygonControl->CountPercent(), 1);
    EXPECT_FALSE(host->confirm);
    MoveTo(OnScreen(PenPlace() + Vec2(0.1f, 0)));
    RunSeconds(0.1);
    EXPECT_GT(SegmentCount(), 0);
    ASSERT_TRUE(host->confirm);
    EXPECT_EQ(wins, 0);
    host->confirm();
    EXPECT_EQ(wins, 1);
    // The list spans the whole test, so a rumble from the door, painted after vibration was
    // switched off, would make it longer.
    EXPECT_THAT(rumbles, testing::ElementsAre(40, 40, 40));
}

TEST_F(LevelTest, TheConfirmButtonShowsOnlyOnceMoreThanEightyPercentIsCovered) {
    WriteContent("levels/squares.svg", Squares);
    Open("levels/squares.svg");
    DrawStroke();
    ASSERT_TRUE(RunUntil([this] { return bool(host->choose); }));
    ChooseAndPress();
    // The pen rubs far below the squares, where it covers nothing, so that the brush ticks and paints.
    const Vec2 below = PenPlace() - Vec2(0, 20);
    const auto rubBelow = [&] {
        for (const float dx : {-1.0f, 1.0f, -1.0f, 1.0f}) {
            MoveTo(OnScreen(below + Vec2(dx, 0)));
            RunSeconds(0.05);
        }
    };
    rubBelow();
    ASSERT_FALSE(host->confirm);

    PolygonControl& coverage = *Wall().polygonControl;
    // The pieces divide by five, so this is exactly 80 % with nothing rounded off. With 50 pieces
    // it is 40, and one more makes 41, or 82 %.
    const std::size_t pieces = coverage.Pieces().size(), atMost = pieces * 4 / 5;
    ASSERT_EQ(pieces % 5, 0u) << pieces;
    ASSERT_GE(pieces, 50u) << "too coarse to tell 80 % from 82 %";
    for (const std::size_t covered : {atMost, atMost + 1}) {
        // Each round starts from an uncovered area: the pieces are switched on again and the count
        // cleared before the chosen number is taken away. Without both, the second round would add
        // to the first.
        coverage.SetActiveAllChildPolygon(true);
        coverage.ResetCurrentCount();
        for (std::size_t i = 0; i < covered; ++i) coverage.DisableCollider(*coverage.Pieces()[i]);
        rubBelow();
        EXPECT_EQ(bool(host->confirm), covered > atMost) << covered << " of " << pieces;
    }
}

TEST_F(LevelTest, ThePenKeepsItsDistanceFromTheFingerAndStaysInThePaintBox) {
    // Wide enough for the box, rather than the window, to hold the pen back.
    Viewport::SetWindowSize({768, 1024});
    StartOnWall();
    Release();
    // The pen is at the wall's middle, so this press sets a distance of (4, 2) from finger to pen.
    // Moving the finger to (4, 0) asks for (8, 2), and the box stops the pen at x = 6.
    Press(OnScreen({-4, -2}));
    MoveTo(OnScreen({4, 0}));
    RunSeconds(0.2);
    EXPECT_LT(glm::distance(PenPlace(), Vec2(6, 2)), 0.001f);

    // Held at the edge, it comes back with the finger's first step back.
    MoveTo(OnScreen({3, 0}));
    RunSeconds(0.2);
    // The distance has shrunk to (2, 2) at the edge, so a finger at x = 3 gives 5. With the first
    // distance it would ask for 7 and the pen would stay at the edge.
    EXPECT_LT(glm::distance(PenPlace(), Vec2(5, 2)), 0.001f);

    // Also where the finger lies over no collider at all.
    level->GetObject().Require<PolygonCollider>().SetEnabled(false);
    MoveTo(OnScreen({-3, -8}));
    RunSeconds(0.2);
    // The distance of (2, 2) still holds: (-3, -8) gives (-1, -6).
    EXPECT_LT(glm::distance(PenPlace(), Vec2(-1, -6)), 0.001f);
}

TEST_F(LevelTest, ARubThatEndsOverAButtonHasEnded) {
    StartOnWall();
    Place(R"({"name": "Button", "template": "templates/ui/canvas.json",
              "children": [{"name": "Undo", "template": "templates/ui/round-button.json"}]})");
    MoveTo(Ui::ScreenRect(FindObject("Undo")).Center());
    RunSeconds(0.2);
    Release();
    RunSeconds(1);

    const Vec2 rest = PenPlace();
    // The finger was lifted over the button, so this move comes without a press and must not drag
    // the pen.
    MoveTo(OnScreen({-4, 4}));
    RunSeconds(0.2);
    EXPECT_EQ(PenPlace(), rest);
}

TEST_F(LevelTest, SettledPaintIsBakedSoThatSegmentsDoNotPileUp) {
    StartOnWall();
    RubRound(10, 0.5f);
    // Ten seconds of rubbing leave only the newest segments as objects. The lower bound shows that
    // there is still fresh paint, the upper one that older paint has been merged.
    EXPECT_THAT(SegmentCount(), testing::AllOf(testing::Gt(8), testing::Lt(14)));
    RunSeconds(2);
    EXPECT_EQ(SegmentCount(), 0);

    const SpriteRenderer& sheet = *Wall().mask->GetAllInChildren<SpriteRenderer>().at(0);
    const Texture& texture = *sheet.sprite->GetTexture();
    // Turns a world point into a pixel of the baked sheet: its share of the sheet's bounds, times
    // the texture's size. Row 0 is at the bottom, where y is smallest.
    const auto alphaAt = [&](Vec2 point) {
        const glm::ivec2 pixel((point - sheet.Bounds().min) / sheet.Bounds().Size() *
                               Vec2(texture.Width(), texture.Height()));
        return texture.Pixels().at(pixel.y * texture.Width() + pixel.x).a;
    };
    EXPECT_EQ(sheet.color, Blue);
    // This point lies 4.5 from the middle, within reach of the paint. The next one is in the
    // wall's corner, about 6.8 away, and must stay clear.
    EXPECT_EQ(alphaAt({0, 4.5f}), 255);
    EXPECT_EQ(alphaAt({4.8f, 4.8f}), 0);
}

TEST_F(LevelTest, AnUndoOfAnAreaTakesAllItsPaintAndAsksForItsColourAgain) {
    StartOnWall();
    RubRound(2);
    Release();
    host->confirm();
    Undo();
    RunSeconds(2);
    // Two colours are the wall's palette and the door has three, so the panel has gone back to the
    // wall.
    EXPECT_EQ(host->palette.colors.size(), 2);
    EXPECT_FALSE(host->confirm);
    EXPECT_EQ(Wall().mask->ChildCount(), 0);
    EXPECT_EQ(Wall().polygonControl->CountPercent(), 0);
    const std::vector<PaintTemplate>& looks = level->blueprint->paintTemplates;
    EXPECT_EQ(looks[0].ListSprites[0]->color, Color::White());
    EXPECT_TRUE(Shows(looks[0].ListDrawPattern[0]));
    EXPECT_FALSE(looks[0].ListBonus[0]->IsActiveSelf() || Shows(looks[1].ListDrawPattern[0]));

    // With no painted area left to take back, the undo leaves painting and removes the last
    // stroke: the index goes from 2 to 1 and the colour panel closes.
    Undo();
    EXPECT_EQ(level->draw->Index(), 1);
    EXPECT_FALSE(host->choose || Shows(looks[0].ListDrawPattern[0]));
}

TEST_F(LevelTest, TheBlueprintRevealsOnlyWhatItHasAndABlinkStartsFromFullColour) {
    BlueprintController& blueprint = *level->blueprint;
    Object& bare = Object::Create("Bare", &blueprint.GetObject());
    blueprint.drawTemplates[0].ListTemplates.emplace_back(bare);
    // Run again so that the blueprint takes in the piece just added.
    blueprint.Init(*level);
    blueprint.SetEnableBlueprint(0, true);
    // The picture has strokes 0 and 1 only, so index 2 is past the end and both calls must do
    // nothing.
    blueprint.SetEnableBlueprint(2, true);
    blueprint.SetColorBlueprint(2, Blue);
    // A stroke whose only piece has no sprite keeps its drawn line.
    EXPECT_FALSE(bare.IsActiveSelf() || Shows(blueprint.paths[0]));

    const PaintTemplate& wall = blueprint.paintTemplates[0];
    const Material& overlay = *wall.ListDrawPattern[0]->materials.at(0);
    blueprint.HighlightColorArea(0, true);
    RunSeconds(0.3);
    EXPECT_LT(overlay.GetColor("_OverlayColor").a, 0.9f);
    blueprint.HighlightColorArea(0, false);
    RunSeconds(0.3);
    // The blink was stopped partway, with its alpha below 0.9. It must be back at full, or the
    // next blink would start from a faded colour.
    EXPECT_EQ(overlay.GetColor("_OverlayColor").a, 1);
    EXPECT_FALSE(Shows(wall.ListDrawPattern[0]) || Shows(wall.ListSprites[0]));
}

TEST_F(LevelTest, ANewSkinTakesThePensColourAndAHolderWithoutOneCanBeTinted) {
    PenControl& holder = *level->draw->pen;
    holder.tfPencil->Child(0).DestroyNow();
    // The holder is empty at this point, so the colour has to be remembered until UpdatePen brings
    // the new skin.
    holder.SetColorPen(Blue);
    holder.UpdatePen();
    RunSeconds(0.1);
    EXPECT_EQ(holder.tfPencil->Child(0).Require<Renderer>().OwnMaterial().GetColor("_Color"), Blue);

    // A pen that the catalogue does not know leaves the holder empty, and still tintable.
    DataManager::Instance().GetData<DataUser>()->SetSelectedPen(99);
    holder.UpdatePen();
    holder.SetColorPen(Color::Black());
    RunSeconds(0.1);
    EXPECT_EQ(holder.tfPencil->ChildCount(), 0);
}

TEST_F(LevelTest, ALevelWithoutAreasIsWonWhenItIsDrawn) {
    // Contents and templates are matched by index, so both lists are emptied together.
    level->paint->paintContents.clear();
    level->blueprint->paintTemplates.clear();
    DrawStroke();
    Undo();
    DrawAll();
    RunSeconds(2);
    // The first stroke is drawn, undone and drawn again, and the win must still be counted just
    // once.
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelTest, TheCameraFollowsTheFramingRules) {
    const Camera& camera = *Camera::Main();
    // The stroke sizes fit half the extent plus 2, times the last argument, with 24 as the cap: (3
    // + 2) * 1 = 5, (8 + 2) * 1.5 = 15, and (15 + 2) * 2 = 34, cut to 24. The 8 is half of the
    // width 9 divided by a 9:16 aspect.
    const struct {
        View view;
        Vec2 center;
        float size;
    } cases[] = {
        {Framing::OfStrokes(camera, {{0, 0}, {2, 6}}, 0, 1), {1, 3}, 5},
        {Framing::OfStrokes(camera, {{0, 0}, {9, 2}}, 1, 1.5f), {4.5f, 2.5f}, 15},
        {Framing::OfStrokes(camera, {{0, 0}, {2, 30}}, 0, 2), {1, 15}, 24},
        {Framing::OfPicture(camera, {1, 1}, 2), {0, 0}, 19},
        {Framing::OfArea(camera, {{2, 4}, {4, 6}}, {1, 1}, 0), {2, 0.5f}, 11.5f},
        {Framing::OfArea(camera, {{0, 0}, {2, 2}}, {1, 1}, 2), {1, 0.5f}, 12},
    };
    for (const auto& [view, center, size] : cases) {
        EXPECT_EQ(view.center, center);
        EXPECT_FLOAT_EQ(view.size, size);
    }

    Framing::MoveTo({{1, 2}, 24}, 1, nullptr);
    // The capture camera takes the new size at once, held to 20 though 24 was asked for, while the
    // main camera is still on its way there.
    EXPECT_EQ(Find<Camera>("Capture").orthographicSize, 20);
    EXPECT_LT(camera.orthographicSize, 20);
    RunSeconds(1.1);
    EXPECT_EQ(camera.orthographicSize, 20);
    EXPECT_EQ(camera.GetObject().Position(), Vec3(1, 2, -10));
}

TEST_F(LevelTest, TheBlueprintFramesItsStrokesAndAShakenCameraComesBack) {
    Camera& camera = *Camera::Main();
    int arrivals = 0;
    RunSeconds(1.1);
    level->blueprint->ZoomIn(1, {&owner, [&] { ++arrivals; }});
    RunSeconds(1.1);
    // The strokes' width decides: 8.2 of line and 0.22 of stroke width, turned into a half height
    // by the aspect, plus a margin of 2. At 9:16 that is about 9.5.
    EXPECT_NEAR(camera.orthographicSize, (8.2f + 0.22f) / camera.Aspect() / 2 + 2, 0.05f);
    level->blueprint->ZoomOut({&owner, [&] { ++arrivals; }});
    RunSeconds(1.1);
    EXPECT_EQ(camera.orthographicSize, 8);
    EXPECT_EQ(arrivals, 2);

    camera.GetObject().Add<CameraShaker>();
    CameraShaker::Shake(1, 2);
    RunSeconds(0.2);
    EXPECT_GT(glm::distance(camera.GetObject().Position(), Vec3(0, 0, -10)), 0.1f);
    RunSeconds(1);
    EXPECT_LT(glm::distance(camera.GetObject().Position(), Vec3(0, 0, -10)), 0.001f);
}

TEST(Pen, LeansTheWayThatItMostlyMoves) {
    using enum Pen::DirectionState;
    // An equal move both ways counts as up or down, and sideways needs the larger share. Depth is
    // ignored, so a move along z alone is idle. The moves start from 5 rather than 0, so the state
    // must come from the difference between the two points.
    const std::pair<Vec3, Pen::DirectionState> cases[] = {
        {{1, 1, 0}, Up}, {{1, -1, 0}, Down}, {{2, 1, 0}, Right}, {{-2, 1, 0}, Left}, {{0, 0, 3}, Idle}};
    for (const auto& [move, state] : cases) EXPECT_EQ(Pen::UpdateState(Vec3(5), Vec3(5) + move), state);
}
