/*
 * Plays the picture gallery through taps and drags, from the cards to painting, confirming a step
 * and returning. The fixture runs the start-up hooks, loads the scene and gives it a second before
 * a test begins. Progress is often written straight to the user profile before a card is opened,
 * since the picture takes its step from there. Waits between actions matter, because a press made
 * while the picture is still being framed paints nothing.
 */
#include "app/Game.h"
#include "drawing/paint/PointColor.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "drawing/picture/PaintingPictureLevel.h"
#include "drawing/picture/SpriteRendererContent.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/data/DataUser.h"
#include "screens/Screens.h"
#include "screens/manager/UIManager.h"
#include "screens/pictures/ItemPaintingLevel.h"
#include "screens/pictures/ScreenInGamePaintingPicture.h"
#include "support/UiTest.h"

namespace {

// The cards of a picture that is owned, one that is earned by playing, and one behind an ad.
class PicturesTest : public UiTest {
protected:
    PicturesTest() {
        RunStartUpHooks();
        Scenes::Load("Pictures");
        RunSeconds(1);
    }

    static Object& Card(int index) { return World::FindAll<ItemPaintingLevel>().at(index)->GetObject(); }
    // Empty while no picture is open, which the tests use to tell whether a tap opened or closed
    // one.
    static Ref<PaintingPictureLevel> Picture() { return World::FindFirst<PaintingPictureLevel>(); }
    static Vec2 PenPlace() { return Vec2(Picture()->Pen().GetObject().Position()); }
    // Counts the pieces of paint laid under the open picture, so one must be open.
    static std::size_t Segments() { return Picture()->GetObject().GetAllInChildren<PointColor>().size(); }

    // Joins the names of the active badges in the order of the list, as in "LockCoverLevels"; an
    // empty result means that none is on.
    static std::string Badges(int card) {
        std::string shown;
        for (const std::string name : {"Lock", "Cover", "Levels", "Video", "Tick", "New"}) {
            if (Card(card).Find(name)->IsActiveSelf()) shown += name;
        }
        return shown;
    }

    void Open(int card) { Tap(Ui::ScreenRect(Card(card)).Center()); }

    // Needs the picture's screen to be open. The first second lets the opening finish before the
    // tap, and the last one lets the picture go away before that is checked.
    void Leave(std::string_view button) {
        RunSeconds(1);
        Tap(Ui::ScreenRect(*FindObject("ScreenInGamePaintingPicture").Find(button)).Center());
        RunSeconds(1);
        EXPECT_FALSE(Picture());
    }
};

TEST_F(PicturesTest, CardsFollowTheProfile) {
    EXPECT_EQ(Badges(0), "New");
    EXPECT_EQ(Badges(1), "LockCoverLevels");
    EXPECT_EQ(Badges(2), "LockCoverVideo");

    Open(1);
    EXPECT_FALSE(Picture());
    EXPECT_EQ(Logged("LDMHS"), 1);

    // Opening this card also unlocks its picture, which is why the profile has an entry for it
    // afterwards.
    Open(2);
    EXPECT_EQ(Picture()->Step(), 0);
    EXPECT_EQ(Screens::User().GetDataPaintingPictureUnlocked(2).Id, 2);
    Leave("Back");

    Open(0);
    // The profile changes while a picture is open, and the cards must show it on return: ten
    // updates earn card 1, and the done flag gives card 2 its tick and its picture.
    for (int level = 0; level < 10; ++level) Screens::User().UpdateData();
    Screens::User().SavePaintingPictureLevel(2, 6, true);
    Leave("Back");
    EXPECT_EQ(Badges(0), "");
    EXPECT_EQ(Badges(1), "New");
    EXPECT_EQ(Badges(2), "Tick");
    EXPECT_EQ(Card(2).Find("Picture")->Require<Image>().sprite, Content::Load<Sprite>("pictures/03-boat.svg"));
}

TEST_F(PicturesTest, ResumesWithTheEarlierStepsInColour) {
    Screens::User().SavePaintingPictureLevel(0, 2, false);
    Open(0);
    const auto part = [](const char* step, const char* name) { return Picture()->GetObject().Find(step)->Find(name); };
    EXPECT_EQ(part("grass", "Fill")->Require<SpriteRenderer>().color, Color::Parse("#6cc24a"));
    // Unlike IsActiveSelf, this also needs the parents to be active, so it tells what is really on
    // show.
    EXPECT_TRUE(part("grass", "Bonus")->IsActiveInTree());
    EXPECT_TRUE(part("blanket", "Pattern")->IsActiveInTree());
    EXPECT_FALSE(part("blanket", "Bonus")->IsActiveInTree());
    EXPECT_FALSE(part("pippo", "Fill")->IsActiveInTree());
}

TEST_F(PicturesTest, AStepSavedPastTheEndOnlyShowsThePicture) {
    Screens::User().SavePaintingPictureLevel(0, 99, true);
    Open(0);
    // Waiting out the framing first means that the missing paint can be put down to the finished
    // picture and not to a press that came too early.
    RunSeconds(1);
    Press(At(0, 0));
    RunSeconds(0.5);
    Release();
    EXPECT_EQ(Segments(), 0u);
    EXPECT_EQ(Logged("View picture !"), 1);
    Leave("DoneView");
}

TEST_F(PicturesTest, PaintsOnlyAfterTheFramingAtItsRateAndInsideTheBox) {
    Open(0);
    // A press that begins during the framing stays without paint even when it is held for a whole
    // second.
    Press(At(0, 0));
    RunSeconds(1);
    Release();
    EXPECT_EQ(Segments(), 0u);

    // A drag that starts on a button must not paint either, even after it has moved onto the
    // picture.
    Press(Ui::ScreenRect(*FindObject("ScreenInGamePaintingPicture").Find("Back")).Center());
    MoveTo(At(0, 0));
    RunSeconds(0.5);
    Release();
    EXPECT_EQ(Segments(), 0u);

    const Vec2 start = PenPlace();
    Press(At(-500, 0));
    // The drag goes 2500 to the right, far more than the box is wide, so the pen must stop at its
    // right edge and keep its height.
    MoveTo(At(2000, 0));
    RunSeconds(0.48);
    // Paint is laid by time and not by distance: ten pieces in 0.48 seconds is about one every
    // 0.05 seconds, however far the pen was dragged.
    EXPECT_EQ(Segments(), 10u);
    EXPECT_NEAR(PenPlace().x, UIManager::Instance().GetMinMaxPositionPaint().max.x, 1e-3f);
    EXPECT_NEAR(PenPlace().y, start.y, 1e-3f);
}

TEST_F(PicturesTest, SettledPaintIsAsWideAsTheBrushWas) {
    Open(0);
    RunSeconds(1);
    Press(At(0, 0));
    MoveTo(At(400, 0));
    RunSeconds(0.5);
    Release();
    // The alpha is read from the sheet's texture, so the strokes need this time after the release
    // to settle into it.
    RunSeconds(1.1);

    const Object& sheet = *Picture()->GetObject().Find("Paint");
    const Texture& paint = *sheet.Require<SpriteRenderer>().sprite->GetTexture();
    // Turns a point above the pen into a pixel of the sheet. Local positions count from the
    // sheet's middle, so half the texture's size is added after scaling, and rows run upwards from
    // the lowest. The point must lie on the sheet for the index to be in range.
    const auto alphaAbovePen = [&](float distance) {
        const Vec2 local(sheet.ToLocal(Vec3(PenPlace() + Vec2(0, distance), 0)));
        const glm::ivec2 pixel(local * Sprite::ArtUnitsPerWorldUnit + Vec2(paint.Width(), paint.Height()) / 2.0f);
        return paint.Pixels()[pixel.y * paint.Width() + pixel.x].a;
    };
    // Opaque at 4.4 and clear at 4.6 puts the edge about 4.5 from the pen's centre, a stroke some
    // 9 wide.
    EXPECT_EQ(alphaAbovePen(4.4f), 255);
    EXPECT_EQ(alphaAbovePen(4.6f), 0);
}

TEST_F(PicturesTest, TheDoneStepButtonShowsOnlyOnceMoreThanEightyPercentIsCovered) {
    Open(0);
    RunSeconds(1);
    SpriteRendererContent& step = Picture()->Current();
    PolygonControl& coverage = step.Coverage();
    const Object& button = *FindObject("ScreenInGamePaintingPicture").Find("DoneStep");
    // Integer division rounds down, so atMost is at or just below 80 % and one more piece is above
    // it. With 50 pieces, 40 are exactly 80 % and must not be enough, while 41 are 82 % and must
    // be.
    const std::size_t pieces = coverage.Pieces().size(), atMost = pieces * 4 / 5;
    ASSERT_GE(pieces, 50u) << "too coarse to tell 80 % from 82 %";
    for (const std::size_t covered : {atMost, atMost + 1}) {
        // Starts the count afresh, so that the second round does not add to the first.
        coverage.ResetCurrentCount();
        for (std::size_t i = 0; i < covered; ++i) coverage.DisableCollider(*coverage.Pieces()[i]);
        step.CheckCompletePaint();
        EXPECT_EQ(button.IsActiveSelf(), covered > atMost) << covered << " of " << pieces;
    }
}

TEST_F(PicturesTest, TheLastStepSavesThePictureAsDoneAndItsPopupLeadsBackToTheCards) {
    Screens::User().SavePaintingPictureLevel(0, 5, false);
    Open(0);
    RunSeconds(1);
    // Confirms the step directly, which saves painting over most of it by hand.
    Picture()->Current().SetActiveConfirmPaint();
    RunSeconds(0.5);
    Tap(Middle("DoneStep"));

    const PaintingPicture saved = Screens::User().GetDataPaintingPictureUnlocked(0);
    // The saved index moves past the last step, from 5 to 6, while the open picture stays at step
    // 5.
    EXPECT_EQ(saved.LastIndex, 6);
    EXPECT_TRUE(saved.IsDone);
    EXPECT_EQ(Picture()->Step(), 5);
    EXPECT_FALSE(Picture()->Pen().GetObject().IsActiveSelf());
    const Object& done = *FindObject("PopupDonePictureLevel").Find("Done");
    RunSeconds(0.5);
    // The button comes late: it is still off half a second after the popup opens and must be on by
    // 1.2 seconds.
    EXPECT_FALSE(done.IsActiveSelf());
    RunSeconds(0.7);
    ASSERT_TRUE(done.IsActiveSelf());

    Tap(Middle("Done"));
    RunSeconds(1);
    EXPECT_FALSE(Picture());
    EXPECT_EQ(Badges(0), "Tick");
}

TEST_F(PicturesTest, TheDisplayRunsAnActionOnceAndDropsThemWhenItHides) {
    using enum ScreenInGamePaintingPicture::ActionType;
    Open(0);
    auto& display = Find<ScreenInGamePaintingPicture>("ScreenInGamePaintingPicture");
    int runs = 0;
    const auto confirm = [&] {
        display.SetActiveDoneStepButton(true);
        RunSeconds(0.5);
        Tap(Middle("DoneStep"));
    };

    display.SubscribeAction(DoneStep, {&owner, [&] { ++runs; }});
    confirm();
    // The first tap used up the subscription, so this one finds nothing to run.
    confirm();
    EXPECT_EQ(runs, 1);

    display.SubscribeAction(DoneStep, {&owner, [&] { ++runs; }});
    // Hiding must drop the action that was just subscribed, so the tap after the screen returns
    // leaves the count at 1.
    display.OnHide();
    display.OnShow();
    confirm();
    EXPECT_EQ(runs, 1);
}

}  // namespace
