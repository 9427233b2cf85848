/*
 * Drags, flicks and turns the wheel over a scroll view, and reads how far its content has moved
 * and how many of its buttons were clicked. The constructor builds twenty cells and runs a frame
 * to lay them out, so each test starts at the top with known positions. Lengths in the
 * expectations follow from the cell size, spacing and padding given there.
 */
#include "engine/core/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/UiTest.h"

namespace {

// A view of 600 square about the middle, on a grid of two columns whose rows are 220 apart.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        PlaceCanvas(R"({"name": "View", "size": 600, "components": {"ScrollView": {"content": "Cells"}}, "children": [
            {"name": "Cells", "anchor": "stretch-top", "pivot": [0.5, 1],
             "components": {"GridLayout": {"cellSize": 200, "spacing": 20, "padding": 10}}}]})");
        view = Find<ScrollView>("View");
        for (int i = 0; i < 20; ++i) {
            Object::Create("Cell", view->content.Get()).Add<Button>().onClick.Add(&owner, [this] { ++clicks; });
        }
        RunFrames();
    }
    Object& Cell(std::size_t index) const { return view->content->Child(index); }
    float Travelled() const { return view->content->AnchoredPosition().y; }

    // Ten rows take 10 * 200 + 9 * 20 + 2 * 10 = 2200, of which the view shows 600. The remaining
    // 1600 is the farthest the content can travel.
    static constexpr float Range = 10 * 220 - 600;
    Ref<ScrollView> view;
    int clicks = 0;
};

}  // namespace

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonButAWobbleDoesNot) {
    Press(At(100, 0));
    // A move of 15 is still a click and scrolls nothing, whereas the 200 below scrolls and cancels
    // the click.
    MoveTo(At(100, 15));
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Travelled(), 0);

    Press(At(100, 0));
    MoveTo(At(100, 200));
    // Resting before the release lets the speed die away. Otherwise the content would coast past
    // 200.
    RunSeconds(0.5);
    Release();
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Travelled(), 200, 0.1);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilItIsCaught) {
    Press(At(100, -200));
    for (const float y : {-170.0f, -140.0f, -110.0f}) MoveTo(At(100, y));
    Release();
    RunSeconds(0.2);
    Press(At(0, 0));
    const float caughtAt = Travelled();
    // The hand itself moved only 90, so the rest was covered by coasting.
    EXPECT_GT(caughtAt, 200);
    RunSeconds(0.5);
    EXPECT_EQ(Travelled(), caughtAt);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
    Press(At(100, 200));
    MoveTo(At(100, -200));
    // Pulled 400 beyond the top, the content gives way by less than half of that.
    EXPECT_THAT(Travelled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    RunSeconds(1.5);
    EXPECT_EQ(view->NormalizedPosition(), 1);

    // One notch scrolls 180. Fifty would be 9000, but the wheel stops at the end and has no spring
    // to it.
    for (const auto& [notches, expected] : {std::pair(-1.0f, 180.0f), {-50.0f, Range}}) {
        AppSlot<Pointer>().QueueWheel(notches);
        RunFrames();
        EXPECT_FLOAT_EQ(Travelled(), expected);
    }
}

TEST_F(ScrollViewTest, WhatIsScrolledOutIsNeitherSeenNorHit) {
    view->SetNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Travelled(), Range);
    EXPECT_TRUE(Ui::IsVisible(Cell(19)));
    // Cell 12 is in the seventh row, from 1330 to 1530 below the content's top, while the view now
    // shows 1600 to 2200. Its button must not react even when tapped exactly where it lies.
    EXPECT_FALSE(Ui::IsVisible(Cell(12)));
    Tap(Ui::ScreenRect(Cell(12)).Center());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheGridClosesItsGapsAndWhatFitsStaysAtTheTop) {
    view->SetNormalizedPosition(0);
    for (std::size_t i = 0; i < 16; ++i) Cell(i).SetActive(false);
    // The destroyed cell keeps its index for now, so 17 to 19 still name the same cells below, but
    // the layout no longer leaves room for it.
    Cell(16).Destroy();
    Ui::UpdateLayout();
    // Three cells are left in two rows: 10 + 200 + 20 + 200 + 10 = 440. That is less than the
    // view's 600, so the drag at the end cannot move them.
    EXPECT_EQ(view->content->Size(), Vec2(600, 440));
    EXPECT_EQ(Cell(17).Position(), Vec3(-110, 190, 0));
    EXPECT_EQ(Cell(18).Position(), Vec3(110, 190, 0));
    EXPECT_EQ(Cell(19).Position(), Vec3(-110, -30, 0));

    Press(At(100, 0));
    MoveTo(At(100, 200));
    EXPECT_EQ(Travelled(), 0);
}

TEST_F(ScrollViewTest, ARowScrollsSideways) {
    PlaceCanvas(R"({"name": "Bar", "size": 300, "components": {"ScrollView": {"content": "Row", "horizontal": true}},
        "children": [{"name": "Row", "components": {"RowLayout": {"spacing": 50, "padding": 25, "fitWidth": true}},
                      "children": [{"name": "First", "size": 100}, {"name": "Last", "size": 300}]}]})");
    // The row is 25 + 100 + 50 + 300 + 25 = 500 wide and starts at the view's left edge, -150.
    // That puts the middle of First at -150 + 25 + 50 = -75.
    EXPECT_EQ(FindObject("First").Position().x, -75);
    EXPECT_EQ(FindObject("Last").Position().x, 175);
    Press(At(0, 0));
    MoveTo(At(-100, 0));
    EXPECT_FLOAT_EQ(FindObject("Last").Position().x, 75);
    // Of the 200 that do not fit into the view, 100 have been scrolled.
    EXPECT_FLOAT_EQ(Find<ScrollView>("Bar").NormalizedPosition(), 0.5f);
}
