/*
 * Runs the loading scene for set lengths of time and checks the percentage it shows, the scene it
 * leads to and the dots along its curve. Tests of the scene go through OpenScene, which launches,
 * loads and runs two frames before anything is looked up. The level order test launches by itself,
 * because its configuration has to be given at launch.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/geometry/SplinePath.h"
#include "engine/ui/Text.h"
#include "screens/loading/LoadingControl.h"
#include "screens/loading/LoadingListener.h"
#include "support/ServicesTest.h"

namespace {

class LoadingSceneTest : public ServicesTest {
protected:
    void OpenScene() {
        Launch();
        Scenes::Load("Loading");
        RunFrames(2);
    }
};

TEST_F(LoadingSceneTest, TheCurveIsDrawnInGameTimeAndThenTheDrawingSceneOpens) {
    OpenScene();
    const auto percent = [] { return std::stoi(Find<Text>("Percent").GetText()); };
    RunSeconds(3);
    EXPECT_NEAR(percent(), 50, 1);

    // At scale zero, ten more seconds must leave the text at 50, so progress counts scaled time.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_NEAR(percent(), 50, 1);

    Time::SetScale(1);
    RunSeconds(4.3);
    EXPECT_EQ(percent(), 100);
    // Progress stands at 100 after 7.3 unfrozen seconds, and by 7.7 the next scene must be open.
    RunSeconds(0.4);
    EXPECT_TRUE(World::Find("SceneSelectMode"));
}

TEST_F(LoadingSceneTest, DotsAreStrewnEvenlyAlongTheWholeCurve) {
    OpenScene();
    Find<LoadingControl>("LoadingControl").GenPoints();
    const SplinePath& curve = Find<SplinePath>("Curve");
    const std::vector<Object*> dots = curve.GetObject().Children();
    ASSERT_GT(dots.size(), 1u);
    EXPECT_LT(glm::distance(dots.front()->Position(), curve.PositionAt(0)), 0.001f);
    // The last dot may stop up to 0.2 short, as the curve's length need not be a whole number of
    // gaps.
    EXPECT_LE(glm::distance(dots.back()->Position(), curve.PositionAt(1)), 0.2f);
    for (std::size_t i = 1; i < dots.size(); ++i) {
        EXPECT_LE(glm::distance(dots[i - 1]->Position(), dots[i]->Position()), 0.201f) << i;
    }
}

TEST_F(LoadingSceneTest, TheRemoteLevelOrderIsLoggedOnlyIfItIsAListOfNumbers) {
    const auto sortBy = [this](const std::string& order) {
        // The order is spliced in between quotes, so it arrives as a JSON string and not as an
        // array.
        Launch(R"({"remote_config": {"level_id_order": ")" + order + R"("}})");
        RunSeconds(5);
        Object::Create("Listener").Add<LoadingListener>().SortLevel();
    };
    sortBy("[2, 0, 1]");
    EXPECT_EQ(Logged("XX Reorder levels: [2, 0, 1]"), 1);
    EXPECT_ANY_THROW(sortBy("[2, true]"));
    EXPECT_EQ(Logged("XX Reorder levels: [2, true]"), 0);
}

}  // namespace
