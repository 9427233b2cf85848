/*
 * Loads an empty scene twice over the running services and checks that the Services object stays
 * the single one of that name among the world's roots, with the same manager and component count.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigControl.h"
#include "support/ServicesTest.h"

using ServicesTemplateTest = ServicesTest;

TEST_F(ServicesTemplateTest, OneInstanceIsMadeBeforeTheFirstSceneAndOutlivesEveryChange) {
    WriteContent("scenes/Empty.json", R"({"objects": []})");
    Launch();
    const auto servicesCount = [] {
        return std::ranges::count_if(World::Roots(), [](const Object* root) { return root->name == "Services"; });
    };
    ASSERT_EQ(servicesCount(), 1);
    const AdsManager* ads = &AdsManager::Instance();
    const Ref<Object> services = *World::Find("Services");
    // Counted before the scenes change, so that a component added or lost on the way shows in the
    // comparison at the end.
    const std::size_t components = services->GetAllInChildren<Component>().size();

    for (int change = 0; change < 2; ++change) {
        Scenes::Load("Empty");
        RunFrames(2);
        ASSERT_EQ(Scenes::ActiveName(), "Empty");
    }
    EXPECT_EQ(servicesCount(), 1);
    EXPECT_EQ(&AdsManager::Instance(), ads);
    ASSERT_TRUE(services);
    EXPECT_EQ(services->GetAllInChildren<Component>().size(), components);
    // A second start-up would write this line again.
    EXPECT_EQ(Logged("Firebase is ready!"), 1);
}
