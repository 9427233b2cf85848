/*
 * Spawns small templates through PoolManager and gives them back in the different ways there are:
 * by a parent's clean-up, by a timer and by the object itself. Holding a Ref to each clone lets
 * the tests tell an object that is merely inactive from one that was destroyed.
 */
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/GameobjectExtension.h"
#include "support/ManagerTest.h"

namespace {

class PoolManagerTest : public ManagerTest {
protected:
    static PoolManager& Pool() { return PoolManager::Instance(); }

    // Each call writes to the same file name, so a test should use one component at a time.
    Template TemplateWith(const std::string& component) {
        WriteContent("pooled.json", fmt::format(R"({{"components": {{"{}": {{}}}}}})", component));
        return Template("pooled.json");
    }
};

TEST_F(PoolManagerTest, AGivenBackObjectLeavesItsParentAndComesOutAgainInItsNewPlace) {
    const Template dot = TemplateWith("PoolElement");
    Object& stroke = Object::Create("Stroke");
    const Ref<Object> first = Pool().SpawnObject(dot, {1, 2, 0}, FromEuler({}), &stroke);
    const Ref<Object> plain = Object::Create("Plain", &stroke);
    // The pooled child is switched off and kept, while the plain one is destroyed, which shows
    // after the next frames.
    GameobjectExtension::DespawnAllChild(stroke);
    RunFrames();
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(plain);
    // Had the pooled object still been a child, it would have gone with the stroke.
    stroke.DestroyNow();

    EXPECT_EQ(Pool().SpawnObject(dot, {3, 4, 0}, FromEuler({})), first);
    EXPECT_TRUE(first->IsActiveInTree());
    EXPECT_EQ(first->Position(), Vec3(3, 4, 0));
}

TEST_F(PoolManagerTest, AutoDespawnReturnsInRealTimeAfterEachSpawn) {
    const Template effect = TemplateWith("AutoDespawn");
    // Stops game time, so only a timer that counts real time can bring the clone back. The second
    // pass shows that the timer starts anew with each spawn.
    Time::SetScale(0);
    for (int spawn = 0; spawn < 2; ++spawn) {
        const Ref<Object> clone = Pool().SpawnObject(effect);
        RunSeconds(0.15);
        EXPECT_TRUE(clone->IsActiveSelf());
        RunSeconds(0.1);
        EXPECT_FALSE(clone->IsActiveSelf());
    }
}

TEST_F(PoolManagerTest, WhatThePoolDidNotSpawnIsDeactivatedOrDestroysItself) {
    Object& parent = Object::Create("Parent");
    const Ref<Object> stranger = Instantiate(TemplateWith("PoolElement"), &parent);
    // Made by Instantiate, the object is unknown to the pool, so it is only switched off and stays
    // under its parent.
    Pool().DespawnObject(stranger);
    EXPECT_FALSE(stranger->IsActiveSelf());
    EXPECT_EQ(stranger->Parent(), &parent);

    stranger->Require<PoolElement>().DespawnSelf();
    RunFrames();
    EXPECT_FALSE(stranger);
}

TEST_F(PoolManagerTest, AMissingTemplateIsAnError) {
    EXPECT_FALSE(Pool().SpawnObject(Template()));
    EXPECT_EQ(Logged("[error]Cant spawn, Missing prefab"), 1);
    // An empty template is logged and yields nothing, but a pool type without a prefab throws as
    // well as logging.
    EXPECT_THROW(Pool().SpawnObject(PoolType::FireWork), std::invalid_argument);
    EXPECT_EQ(Logged("Missing Prefab of FireWork!!!"), 1);
}

}  // namespace
