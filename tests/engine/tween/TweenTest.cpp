/*
 * Starts tweens on one object, advances the application by exact amounts of time and compares the
 * object's position and scale with values worked out by hand. Completion callbacks add to a
 * counter, which shows both that they came and that they came only once.
 */
#include "engine/tween/Tweens.h"
#include "support/AppTest.h"

namespace {

class TweenTest : public AppTest {
protected:
    float X() const { return object.LocalPosition().x; }
    Callback<> Count() {
        return {&owner, [this] { ++calls; }};
    }

    Object& object = Object::Create("Moved");
    int calls = 0;
};

}  // namespace

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEasesOut) {
    Tweens::LocalMove(object, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Count());
    RunSeconds(0.25);
    object.SetLocalPosition({2, 0, 0});
    RunSeconds(0.75);
    // The delay ends at 0.5 s, so at 1 s half of the move is done. It starts from the 2 set during
    // the delay, and easing out has covered three quarters by then: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    // Half a second is left, and it ends on the thirtieth frame, not on the one before.
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(X(), 10);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NoDurationAppliesAtOnceAndOnlyOnce) {
    Tweens::LocalMove(object, {10, 0, 0}, 0).OnComplete(Count());
    EXPECT_EQ(X(), 10);
    // Moved away by hand, the object must stay there: the finished tween may not write its end
    // value again.
    object.SetLocalPosition({3, 0, 0});
    RunFrames();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tweens::LocalMove(object, {10, 0, 0}, 0.1f);
    Tweens::DelayedCall(0.5f, Clock::Real, Count());
    RunSeconds(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AYoyoGoesOnUntilItsTargetsTweensAreKilled) {
    Tweens::LocalMove(object, {4, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .OnComplete(Count());
    RunSeconds(3.25);
    // The fourth pass runs backwards from 4, and a quarter of it is done: 4 - 1 = 3.
    EXPECT_NEAR(X(), 3, 1e-3);
    Tweens::Kill(object);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndMissesNoneInALongFrame) {
    // The joined scale starts with the first move, and its delay makes that step 1.5 s long. With
    // the 0.5 s way back one loop takes 2 s. At 0.75 s the move has reached 3, and the scale, a
    // quarter through from 1 to 3, is at 1.5.
    const Tween sequence = Sequence(object)
                               .Append(Tweens::LocalMove(object, {4, 0, 0}, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(object, 3, 1).SetEase(Ease::Linear).SetDelay(0.5f))
                               .AppendCallback(Count())
                               .Append(Tweens::LocalMove(object, {0, 0, 0}, 0.5f))
                               .SetLoops(2)
                               .SetClock(Clock::Real);
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_NEAR(object.LocalScale().x, 1.5, 1e-3);
    EXPECT_EQ(calls, 0);
    // A single frame of 10 s passes the end of both loops, and still the callback of each has to
    // be called.
    app->RunFrame(10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ShakesAndPunchesComeBackToRest) {
    object.SetLocalPosition({5, 0, 0});
    Tweens::ShakePosition(object, 1, 2, 10, 90);
    Tweens::PunchScale(object, Vec3(0.5f), 1, 2, 1);
    RunSeconds(0.3);
    EXPECT_GT(glm::distance(object.LocalPosition(), {5, 0, 0}), 0.01f);
    EXPECT_GT(object.LocalScale().x, 1.4f);
    RunSeconds(1);
    // Compared exactly, since any remainder would add up over repeated shakes.
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST(Ease, CurvesHaveNoJumpAndTheBackEaseOvershootsByATenth) {
    for (const Ease ease :
         {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce}) {
        // With steps of a thousandth, a change above 0.01 would be a jump in the curve.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(ApplyEase(ease, t), ApplyEase(ease, t + 0.001f), 0.01f) << t;
    }
    EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.58f), 1.1, 1e-3);
}
