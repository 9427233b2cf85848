/*
 * Covers the rating popup, the break popup, the collection screen and the large view of a picture,
 * then the SVG reader behind the test bench. The screen tests share a fixture that loads their
 * scene and counts callbacks, and they take their screens from the UI manager or reach them by
 * tapping. Most of their checks hang on timing, such as what still shows during a slide and what
 * is gone after it. The SVG tests need no scene and compare sizes and counts that can be worked
 * out by hand.
 */
#include <set>

#include "app/Game.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/geometry/SvgPath.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "screens/manager/UIManager.h"
#include "screens/pictures/ItemPicture.h"
#include "screens/pictures/PopupPictureDetail.h"
#include "screens/pictures/ScreenCollection.h"
#include "screens/spare/PopupBreakStep.h"
#include "screens/spare/RateUs.h"
#include "screens/spare/TestEverything.h"
#include "support/UiTest.h"

namespace {

class SpareScreensTest : public UiTest {
protected:
    SpareScreensTest() {
        RunStartUpHooks();
        Scenes::Load("Spare");
        RunSeconds(1);
    }

    static UIManager& Manager() { return UIManager::Instance(); }

    // The search starts at the parent, so an object of the same name elsewhere is not taken for
    // it.
    static Object& Below(std::string_view parent, std::string_view name) { return *Ref(FindObject(parent).Find(name)); }
    void TapOn(std::string_view parent, std::string_view name) { Tap(Ui::ScreenRect(Below(parent, name)).Center()); }

    int calls = 0;
    // GoogleTest makes a new fixture for each test, so the count starts from zero every time.
    const Callback<> count{&owner, [this] { ++calls; }};
};

TEST_F(SpareScreensTest, OnlyTheFifthStarLeadsToTheStore) {
    const Ref<RateUs> popup = Manager().GetPopup<RateUs>();
    const auto isGold = [](const char* star) {
        return Below("RateUs", star).Require<Image>().sprite->FileName() == "star-full";
    };
    popup->CallbackHide(count);

    popup->OnShow();
    RunSeconds(0.5);
    TapOn("RateUs", "Star4");
    RunSeconds(0.55);
    EXPECT_TRUE(isGold("Star4"));
    EXPECT_FALSE(isGold("Star5"));
    // The stars are checked 0.55 seconds after the tap, and 0.2 seconds later the popup must have
    // hidden itself without going to the store.
    RunSeconds(0.2);
    EXPECT_FALSE(popup->GetObject().IsActiveSelf());
    EXPECT_EQ(Logged("market://"), 0);

    popup->OnShow();
    RunSeconds(0.5);
    // Opening it again must clear the stars of the last visit.
    EXPECT_FALSE(isGold("Star1"));
    TapOn("RateUs", "Star5");
    RunSeconds(1);
    EXPECT_EQ(Logged("market://details?id=com.vunkel.game"), 1);
    // One call in total, although the popup was opened twice.
    EXPECT_EQ(calls, 1);
}

TEST_F(SpareScreensTest, TheBreakDrawsAnyOfItsPicturesAndCallsBackOnce) {
    const Ref<PopupBreakStep> popup = Manager().GetPopup<PopupBreakStep>();
    popup->SetCallback(count);
    std::set<std::string> seen;
    // If the three pictures are equally likely, 40 draws miss one of them about 3 times in 10
    // million.
    for (int i = 0; i < 40; ++i) {
        popup->OnShow();
        seen.insert(popup->GetObject().Find("Notice")->Require<Image>().sprite->Path());
        popup->OnClickNext();
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpareScreensTest, TheCollectionHidesAfterItsSlideUnlessItIsShownAgain) {
    const Ref<ScreenCollection> screen = Manager().ShowScreen<ScreenCollection>();
    screen->SetCallbackOnHide(count);
    RunSeconds(0.6);
    TapOn("ScreenCollection", "Back");
    // The callback runs as soon as Back is tapped, while the screen still counts as showing until
    // its slide ends.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen->IsShowing());

    // Showing the screen during the slide has to cancel the pending hide, or it would vanish
    // within the next second.
    screen->OnShow();
    RunSeconds(1);
    EXPECT_TRUE(screen->IsShowing());
    screen->OnHide();
    RunSeconds(0.6);
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(SpareScreensTest, ACellOpensItsPictureLarge) {
    const AssetRef<Sprite> picture = Content::Load<Sprite>("pictures/02-balloon.svg");
    Instantiate<ItemPicture>(Template("templates/pictures/collection-cell.json"), &FindObject("Menu")).Init(picture);
    RunFrames();
    TapOn("Menu", "Cell");
    RunSeconds(0.4);

    Object& panel = *FindObject("PopupPictureDetail").Find("Panel");
    EXPECT_EQ(panel.Find("Picture")->Require<Image>().sprite, picture);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    EXPECT_TRUE(panel.Find("Sparkles")->Require<ParticleSystem>().IsPlaying());
    TapOn("PopupPictureDetail", "Close");
    EXPECT_EQ(panel.LocalScale().x, 0);
}

using SvgBenchTest = AppTest;

TEST_F(SvgBenchTest, MakesASpriteOfEachFillAndStrokeAboutTheMiddle) {
    // A hundred SVG units make one world unit, measured from the middle at (200, 100) with y
    // turned upwards. The rectangle's left edge is (0 - 200) / 100 = -2 and its lower edge (100 -
    // 50) / 100 = 0.5. The circle's fill is 80 / 100 = 0.8 wide, and its stroke reaches 10 further
    // out on both sides, which makes 1.
    TestEverything::CreateSpriteFromXml(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400px" height="200">
        <rect width="100" height="50" fill="#ff0000"/>
        <g opacity="0.5"><circle cx="300" cy="150" r="40" stroke="#0000ff" stroke-width="20"/></g></svg>)");
    const std::vector<SpriteRenderer*> sprites = World::FindAll<SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_NEAR(sprites[0]->Bounds().min.x, -2, 1e-3f);
    EXPECT_NEAR(sprites[0]->Bounds().min.y, 0.5f, 1e-3f);
    EXPECT_NEAR(sprites[1]->Bounds().Width(), 0.8f, 1e-3f);
    EXPECT_NEAR(sprites[2]->Bounds().Width(), 1, 0.03f);
    EXPECT_EQ(sprites[2]->color, (Color{0, 0, 1, 0.5f}));

    // This element has no xmlns, unlike the one above, and counts as no svg at all, which gives a
    // zero size.
    EXPECT_EQ(TestEverything::GetRect(R"(<svg width="4" height="2"/>)"), Vec2(0));
    EXPECT_EQ(Logged("No 'svg' element found in the SVG file."), 1);
}

TEST_F(SvgBenchTest, CutsCurvesAsFinelyAsItsStepsAsk) {
    // The arc is a half circle of radius 100, about 314.2 long, and a line of n pieces has n + 1
    // points. Pieces of at most 10 need 31.4, so 32. A deviation of at most 0.5 allows about 0.2
    // radians a piece, so 16, and a turn of at most 0.5 radians gives 6.3, so 7. Pieces of length
    // 1 would need 315, but the second number caps them at 100.
    const auto pieces = [](CurveSteps steps) { return ParseSvgPath("M0 0 A100 100 0 0 1 200 0", steps)[0].size() - 1; };
    EXPECT_EQ(pieces({10, 100, 999, 9}), 32u);
    EXPECT_EQ(pieces({999, 100, 0.5f, 9}), 16u);
    EXPECT_EQ(pieces({999, 100, 999, 0.5f}), 7u);
    EXPECT_EQ(pieces({1, 100, 999, 9}), 100u);
}

}  // namespace
