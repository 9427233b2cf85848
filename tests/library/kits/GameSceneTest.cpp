/*
 * Checks that a scene reference refuses to load until it is complete and enabled, and that a valid
 * one adds its scene or replaces the open one. Both tests write the scene as a content file, ask
 * for the load, run frames and look for its object by name.
 */
#include "engine/core/World.h"
#include "library/kits/descriptors/GameSceneSO.h"
#include "support/AppTest.h"

using namespace MyLib;

namespace {

using GameSceneTest = AppTest;

TEST_F(GameSceneTest, AReferenceNamesItsFirstFaultAndLoadsNothing) {
    WriteContent("scenes/Park.json", R"({"objects": [{"name": "Swing"}]})");
    const std::pair<SceneReference, std::string> cases[] = {
        {{}, "No scene specified."},
        {{"Park"}, "Scene Park is not in the build settings"},
        {{"Park", 2, false}, "Scene Park is not enabled in the build settings"},
    };
    // The scene file exists, so the reference's own fields are what stop the load. The empty
    // reference reports just its missing name.
    for (const auto& one : cases) {
        EXPECT_THAT([&one] { one.first.LoadScene(); },
                    testing::ThrowsMessage<SceneReference::SceneLoadException>(testing::StrEq(one.second)));
    }
    // Gives a wrongly queued load the chance to show itself.
    RunFrames();
    EXPECT_FALSE(World::Find("Swing"));
}

TEST_F(GameSceneTest, ADescriptorAddsItsSceneOrReplacesTheOpenOne) {
    WriteContent("scenes/Park.json", R"({"objects": [{"name": "Swing"}]})");
    WriteContent("park.json", R"({"type": "MyLib.MenuSO", "_guid": "a1",
        "sceneReference": {"SceneName": "Park", "sceneIndex": 0, "sceneEnabled": true}})");
    const auto park = Content::Load<GameSceneSO>("park.json");
    // Reset takes the name and scene type from the concrete type, MenuSO, and leaves the loaded
    // guid alone.
    park->Reset();
    EXPECT_EQ(std::tuple(park->Name, park->sceneType, park->Guid()),
              std::tuple("MenuSO", GameSceneSO::GameSceneType::Menu, "a1"));

    const Ref<Object> earlier = Object::Create("Earlier");
    // The additive load comes first because the single one removes "Earlier", which this step
    // needs alive.
    park->sceneReference.LoadScene(LoadSceneMode::Additive);
    RunFrames();
    EXPECT_TRUE(earlier && World::Find("Swing"));

    const auto load = park->sceneReference.LoadSceneAsync(LoadSceneMode::Single);
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(earlier);
}

}  // namespace
