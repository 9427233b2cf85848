/*
 * Plays clips on placed objects and checks the poses and events they give at chosen times. The
 * fixture's root carries the player and a counter that the clips' events raise, while its child is
 * the target of most tracks. "Wave" starts as soon as the root is placed, so a test that wants
 * another clip plays it over this one.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Types.h"
#include "engine/ui/Canvas.h"
#include "support/AppTest.h"

namespace {

class Bell : public Component {
public:
    // Gives the action a name, through which ".Ring" in the clips' events reaches the counter.
    void Describe(Fields& fields) override {
        fields.Action("Ring", {this, [this] { ++rings; }});
    }
    int rings = 0;
};

class ClipPlayerTest : public AppTest {
protected:
    ClipPlayerTest() {
        Types::Register<Bell>();
        root = Place(R"({"name": "Root", "components": {"Bell": {}, "ClipPlayer": {"playOnEnable": "Wave", "clips": [
            {"name": "Wave", "duration": 1, "loop": true,
             "tracks": [{"object": "Hand", "move": [[0, 0, 0, "linear"], [1, 0, 40]], "scale": [[0, 1, 1], [1, 2, 1]],
                         "rotate": [[0, 0], [1, 60]], "alpha": [[0, 0], [1, 1]], "active": [[0, 1], [0.75, 0]]}],
             "events": [{"time": 1, "actions": [".Ring"]}, {"time": 0, "actions": [".Ring"]}]},
            {"name": "Leave", "duration": 1, "tracks": [{"object": ".", "move": [[0, 0, 0], [1, 9, 0]]}],
             "events": [{"time": 1, "actions": [".Ring"]}]},
            {"name": "Vanish", "duration": 1,
             "events": [{"time": 0.5, "actions": [".Deactivate"]}, {"time": 0.5, "actions": [".Ring"]}]}]}},
            "children": [{"name": "Hand", "position": [5, 100], "scale": 2, "components": {"CanvasGroup": {}}}]})");
    }
    ClipPlayer& Player() const { return root->Require<ClipPlayer>(); }
    int Rings() const { return root->Require<Bell>().rings; }

    Ref<Object> root;
};

TEST_F(ClipPlayerTest, TracksWorkFromTheRestingPlacementAndStopPutsItBack) {
    Object& hand = root->Child(0);
    // The first pose is applied on enabling, before any frame has run.
    EXPECT_EQ(hand.Require<CanvasGroup>().alpha, 0);
    RunSeconds(0.5);
    // Moves add to the resting place and scales multiply the resting scale: halfway, y is 100 + 20
    // and the scale is 2 * 1.5.
    EXPECT_NEAR(hand.AnchoredPosition().y, 120, 0.01);
    EXPECT_NEAR(hand.LocalScale().x, 3, 0.01);
    EXPECT_NEAR(ToEuler(hand.LocalRotation()).z, 30, 0.01);
    EXPECT_NEAR(hand.Require<CanvasGroup>().alpha, 0.5, 0.01);
    EXPECT_TRUE(hand.IsActiveSelf());

    // A placement set from outside during the clip becomes the new resting one. At 2.8 seconds the
    // third pass is at 0.8, so y is 200 + 0.8 * 40 = 232, and the hand has been inactive since
    // 0.75.
    hand.SetAnchoredPosition({5, 200});
    RunSeconds(2.3);
    EXPECT_NEAR(hand.AnchoredPosition().y, 232, 0.01);
    EXPECT_FALSE(hand.IsActiveSelf());

    Player().Stop();
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(5, 200));
    EXPECT_EQ(hand.LocalScale(), Vec3(2));
    EXPECT_EQ(hand.Require<CanvasGroup>().alpha, 1);
}

TEST_F(ClipPlayerTest, EventsRunOncePerPassAndNotAfterOneStopsTheClip) {
    RunSeconds(2.5);
    // The event at 0 has run at 0, 1 and 2 seconds, and the one at 1 at the end of two passes: 3 +
    // 2 = 5.
    EXPECT_EQ(Rings(), 5);
    Player().Play("Vanish");
    RunSeconds(1);
    EXPECT_FALSE(root->IsActiveSelf());
    // Both events of "Vanish" are due at 0.5, but the first deactivates the root, so the second
    // must not ring.
    EXPECT_EQ(Rings(), 5);
}

TEST_F(ClipPlayerTest, ARealTimeClipEndsAtItsSpeedAndKeepsItsLastPose) {
    Time::SetScale(0);
    Player().clock = Clock::Real;
    Player().speed = 2;
    Player().Play("Leave");
    // At double speed the clip lasts half a second, or 30 frames. No ring from "Wave" is counted
    // either: its event at 0 waits for a frame, and it was replaced before one ran.
    RunFrames(29);
    EXPECT_EQ(Rings(), 0);
    RunFrames();
    EXPECT_EQ(Rings(), 1);
    RunSeconds(1);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Rings(), 1);
    EXPECT_EQ(root->AnchoredPosition().x, 9);
}

TEST_F(ClipPlayerTest, AClipWithFewPosesHoldsEachAndStillEndsOnItsLast) {
    const Ref<Object> dial = Place(R"({"name": "Dial", "components": {"ClipPlayer": {"playOnEnable": "Turn", "clips": [
        {"name": "Turn", "duration": 1, "posesPerSecond": 4, "tracks": [{"object": ".", "rotate": [[0, 0, "linear"], [1, 80]]}]}
    ]}}})");
    const auto angle = [&dial] { return ToEuler(dial->LocalRotation()).z; };
    RunSeconds(0.2);
    EXPECT_NEAR(angle(), 0, 0.01);
    RunSeconds(0.2);
    // Four poses a second are taken at 0, 0.25, 0.5 and 0.75, so 0.4 seconds still shows the one
    // from 0.25: 80 / 4 = 20 degrees.
    EXPECT_NEAR(angle(), 20, 0.01);
    RunSeconds(0.2);
    EXPECT_NEAR(angle(), 40, 0.01);
    RunSeconds(0.6);
    // The last held pose would be 60 degrees; the end of the clip has to add the final one.
    EXPECT_NEAR(angle(), 80, 0.01);

    // At twice the speed, a pose is still held for a quarter of a second, and it is twice as far on.
    dial->Require<ClipPlayer>().speed = 2;
    dial->Require<ClipPlayer>().Play("Turn");
    RunSeconds(0.2);
    EXPECT_NEAR(angle(), 0, 0.01);
    RunSeconds(0.2);
    EXPECT_NEAR(angle(), 40, 0.01);
}

}  // namespace
