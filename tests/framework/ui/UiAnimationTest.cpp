/*
 * Runs the interface animations on small scenes and samples position, scale, text or opacity at
 * chosen moments. The waits add up within a test, so changing one shifts every later sample.
 * Several tests also interrupt or repeat an animation to see that it starts afresh and that an
 * abandoned one has no late effect.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/ItemEmoji.h"
#include "framework/ui/UIElementAnim.h"
#include "framework/utility/FrameWorkUtility.h"
#include "support/ManagerTest.h"

namespace {

using UiAnimationTest = ManagerTest;

TEST_F(UiAnimationTest, AnElementStartsFromItsHiddenPlaceEachTimeUnlessItIsInactive) {
    Object& element = Place(R"({"components": {"UIMove": {"_hidePos": [0, 100], "_showPos": [0, 20]}}})");
    for (int showing = 0; showing < 2; ++showing) {
        element.Require<UIMove>().Show();
        EXPECT_EQ(element.AnchoredPosition().y, 100);
        RunSeconds(0.25);
        // Halfway between 100 and 20 at half of the time. The next wait lets the move finish, and
        // the second showing must jump back to 100 before it starts.
        EXPECT_NEAR(element.AnchoredPosition().y, 60, 0.01);
        RunSeconds(0.3);
    }
    element.SetActive(false);
    // Show does nothing on an inactive element, which stays at 20 where the last move left it.
    element.Require<UIMove>().Show();
    EXPECT_EQ(element.AnchoredPosition().y, 20);
}

TEST_F(UiAnimationTest, AScalerWaitsOutItsDelayAndCompletesOnlyIfItStaysEnabled) {
    Object& popup = Place(R"({"components": {"ScalerOnEnable": {"delay": 0.3, "onStart": ["Started.Activate"],
        "onComplete": ["Done.Activate"]}},
        "children": [{"name": "Started", "active": false}, {"name": "Done", "active": false}]})");
    // The start event comes at once, before the delay has passed.
    EXPECT_TRUE(popup.Find("Started")->IsActiveSelf());
    RunSeconds(0.25);
    EXPECT_EQ(popup.LocalScale().x, 0);
    RunSeconds(0.1);
    // At 0.35 seconds the delay is over and the scaling has begun. Switching off now must cancel
    // it, so "Done" stays inactive however long one waits.
    popup.SetActive(false);
    RunSeconds(1);
    EXPECT_FALSE(popup.Find("Done")->IsActiveSelf());

    popup.SetActive(true);
    // Switching on again begins with the delay, so the 0.5 seconds hold the 0.3 of waiting and the
    // whole scaling.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(popup.LocalScale().x, 1);
    EXPECT_TRUE(popup.Find("Done")->IsActiveSelf());
}

TEST_F(UiAnimationTest, AButtonPopsInAndThenBouncesAndSoundsAtAClick) {
    Place(R"({"components": {"Canvas": {}}, "children": [{"name": "Go", "size": 400,
        "components": {"Image": {}, "Button": {}, "ButtonAnim": {}, "AudioClick": {}}}]})");
    const Object& button = FindObject("Go");
    // The samples fall at 0.25, 0.77 and 1.07 seconds: still hidden, at the overshoot, and
    // settled.
    for (const auto& [seconds, scale] : {std::pair(0.25, 0.0), {0.52, 1.2}, {0.3, 1.0}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(button.LocalScale().x, scale, 0.02);
    }
    Tap(settings.windowSize / 2.0f);
    EXPECT_TRUE(Find<AudioSource>("Sound").IsPlaying());
    RunSeconds(0.25);
    EXPECT_NEAR(button.LocalScale().x, 1.1, 0.02);
}

TEST_F(UiAnimationTest, ALabelCyclesThroughItsStrings) {
    const Text& label =
        Place(R"({"components": {"Text": {}, "TextAnimLoop": {"tmp": ".", "textOrder": ["a", "b", "c"]}}})")
            .Require<Text>();
    std::string seen;
    // The label is read before each wait, so the first string is seen at once and the fourth
    // reading is back at the first.
    for (int i = 0; i < 4; ++i, RunSeconds(0.1)) seen += label.GetText();
    EXPECT_EQ(seen, "abca");
}

TEST_F(UiAnimationTest, AnEmoteGrowsFromFlatAndIsGoneAfterASecond) {
    const Ref<Object> emote = Place(R"({"components": {"ItemEmoji": {"imgCongrats": "Word"}},
        "children": [{"name": "Word", "components": {"Image": {}}}]})");
    emote->Require<ItemEmoji>().SetData().Play();
    EXPECT_TRUE(Find<Image>("Word").sprite);
    for (const float height : {0.0f, 1.0f, 1.25f, 1.0f}) {
        EXPECT_NEAR(FindObject("Word").LocalScale().y, height, 0.01);
        RunSeconds(0.15);
    }
    // After four waits of 0.15 seconds the time is 0.6. The rise goes with the square of the time,
    // 50 * 0.36 = 18, and the last wait passes the one second after which the emote is destroyed.
    EXPECT_NEAR(emote->AnchoredPosition().y, 50 * 0.6 * 0.6, 0.1);
    RunSeconds(0.45);
    EXPECT_FALSE(emote);
}

TEST_F(UiAnimationTest, TheGroupSwitchReplacesAFadeThatIsUnderWay) {
    auto& group = Object::Create("Screen").Add<CanvasGroup>();
    FrameWorkUtility::SetActive(group, false, 1);
    // Clicks are blocked from passing as soon as the fade out begins, not when it ends.
    EXPECT_FALSE(group.blocksRaycasts);
    RunSeconds(0.5);
    FrameWorkUtility::SetActive(group, true, 0);
    // Gives the earlier fade time to act. If it were still running, it would pull the opacity
    // below 1 again.
    RunSeconds(0.2);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksRaycasts);
}

}  // namespace
