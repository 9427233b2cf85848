/*
 * Changes between two nearly empty scenes, with the shared UI's sheet and with the plain
 * transition canvas. The fixture opens scene A and counts how often the loading-done channel is
 * raised. A test starts a change, runs until the new scene is active, and then checks what covers
 * the screen and whether input is blocked. Times are taken from the real clock, because a change
 * must also work while the game's time stands still.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "library/events/EventChannels.h"
#include "library/scenes/SceneTransition.h"
#include "library/scenes/SharedUIManager.h"
#include "support/ManagerTest.h"

using namespace MyLib;

namespace {

class SceneChangeTest : public ManagerTest {
protected:
    SceneChangeTest() {
        for (const std::string name : {"A", "B"}) {
            WriteContent("scenes/" + name + ".json",
                         R"({"objects": [{"tag": "MainCamera", "components": {"Camera": {}}}]})");
        }
        app->OpenScene("A");
        // The listener is tied to the test's owner and sits on the channel asset that the shared
        // UI raises.
        Content::Load<VoidEventChannelSO>("data/channels/loading-done.json")->OnEventRaised.Add(&owner, [this] {
            ++loadingDone;
        });
    }

    // Runs until the scene is open, and answers with the real seconds that took.
    double AwaitScene(const std::string& name) {
        const double start = Time::Now(Clock::Real);
        RunUntil([&name] { return Scenes::ActiveName() == name; });
        return Time::Now(Clock::Real) - start;
    }
    static bool IsCovered() {
        const Object* sheet = World::Find("Sheet");
        // Growing the sheet by half a unit absorbs rounding at the edges. Clipped to the viewport,
        // it must then equal the whole viewport, so a gap on any side fails.
        return sheet && Ui::ScreenRect(*sheet).Grown(0.5f).ClippedTo(Viewport::Area()) == Viewport::Area();
    }
    // Neither scene has UI of its own near this corner, so a hit there means that the change is
    // holding back the input.
    static bool IsInputTaken() { return !Ui::Raycast({5, 5}).empty(); }

    int loadingDone = 0;
};

TEST_F(SceneChangeTest, TheSceneIsSwappedUnderCoverInRealTimeAndThenUncovered) {
    Time::SetScale(0);
    // A duration of 0 takes a full second and 0.3 is used as given, while -1 takes 0.3 s. The rows
    // run in order in one app, so the third starts from the state that the second left.
    for (const auto& [scene, asked, seconds] : {std::tuple("B", 0.0f, 1.0), {"A", 0.3f, 0.3}, {"B", -1.0f, 0.3}}) {
        loadingDone = 0;
        SharedUIManager::Instance()->LoadScene(scene, asked);
        EXPECT_TRUE(IsInputTaken());
        // The swap may come 9 to 31 ms after the nominal time, which leaves room for a frame or
        // two.
        EXPECT_NEAR(AwaitScene(scene), seconds + 0.02, 0.011);
        EXPECT_TRUE(IsCovered());
        EXPECT_EQ(loadingDone, 0);

        RunSeconds(1);
        EXPECT_EQ(loadingDone, 1);
        EXPECT_FALSE(IsInputTaken());
        // The old scene's camera went with it, so the shared canvas must be given the new scene's
        // main camera.
        EXPECT_EQ(Find<Canvas>("SharedUI").camera, Camera::Main());
    }
}

TEST_F(SceneChangeTest, AStallDoesNotUncoverTheOldScene) {
    SharedUIManager::Instance()->LoadScene("B", 1);
    // One frame of five seconds is longer than the whole covering time. The sheet must still be in
    // place when B opens, rather than having run on to its way out.
    app->RunFrame(5);
    AwaitScene("B");
    EXPECT_TRUE(IsCovered());
}

TEST_F(SceneChangeTest, ASceneThatCannotBeLoadedLeavesTheOldOneInPlay) {
    // A failed load must undo the cover and free the input, but it must not report that loading is
    // done.
    SharedUIManager::Instance()->LoadScene("Nowhere", 0);
    RunSeconds(2);
    EXPECT_EQ(Logged("Cannot load the scene \"Nowhere\""), 1);
    EXPECT_EQ(Scenes::ActiveName(), "A");
    EXPECT_FALSE(IsInputTaken());
    EXPECT_EQ(loadingDone, 0);
}

TEST_F(SceneChangeTest, ThePlainLoaderSwapsHalfWayAtFullColourAndClearsUp) {
    // The swap comes after half a second at full alpha, and the fade out takes another half. So
    // 0.25 s after the swap the alpha is near 0.5, and after 0.65 s the canvas is gone.
    Find<SceneTransition>("SharedUI").PerformTransition("B");
    EXPECT_NEAR(AwaitScene("B"), 0.5, 0.04);
    // The fade out has taken its first frame's step.
    EXPECT_NEAR(Find<Image>("TransitionCanvas").Alpha(), 1, 0.04);
    RunSeconds(0.25);
    EXPECT_NEAR(Find<Image>("TransitionCanvas").Alpha(), 0.5, 0.04);
    RunSeconds(0.4);
    EXPECT_FALSE(World::Find("TransitionCanvas"));
}

}  // namespace
