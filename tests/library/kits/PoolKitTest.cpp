/*
 * Takes copies of one ball template out of a pool and gives them back, across resets, scene
 * changes and clearing. The fixture hangs a diary below the template's root, so a copy carries its
 * own log of the pool's callbacks. Copies that may be destroyed are held by Ref, which turns false
 * once the object is gone.
 */
#include "engine/assets/Types.h"
#include "engine/core/World.h"
#include "library/kits/pools/PoolHelper.h"
#include "library/kits/pools/PoolInstaller.h"
#include "library/kits/pools/Poolable.h"
#include "support/AppTest.h"

using namespace MyLib;

namespace {

class Diary : public Component, public IPoolable {
public:
    void OnReuse() override { news += "reuse "; }
    void OnRelease() override { news += "release "; }

    std::string news;
};

class PoolKitTest : public AppTest {
protected:
    PoolKitTest() {
        // The member ball is initialised before this body runs, so Root() must not be called until
        // ball.json is written. The diary sits on a child, which shows that the callbacks reach
        // below the root of a copy.
        Types::Register<Diary>();
        WriteContent("ball.json", R"({"name": "Ball", "scale": 2, "components": {"MyLib.PoolObject": {}}})");
        Object::Create("Page", &ball.Root()).Add<Diary>();
    }

    const Template ball{"ball.json"};
};

TEST_F(PoolKitTest, AReleasedCopyComesBackOnceResetAndTold) {
    Object& copy = PoolHelper::Reuse(ball);
    copy.SetLocalScale(9);
    PoolHelper::Release(copy);
    // The second release of the same copy must do nothing; the news further down holds a single
    // "release".
    PoolHelper::Release(copy);
    EXPECT_FALSE(copy.IsActiveSelf());

    Object& hand = Object::Create("Hand");
    hand.SetPosition({1, 0, 0});
    // The position is in world space: x = 3 under a hand at x = 1 gives the local 2. The scale of
    // 9 falls back to the template's 2.
    EXPECT_EQ(&PoolHelper::Reuse(ball, Vec3(3, 4, 0), Quat(1, 0, 0, 0), &hand), &copy);
    EXPECT_EQ(copy.LocalPosition(), Vec3(2, 4, 0));
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    EXPECT_EQ(Find<Diary>("Ball").news, "release reuse ");
    EXPECT_NE(&PoolHelper::Reuse(ball), &copy);
}

TEST_F(PoolKitTest, APoolOutlivesTheSceneAndSkipsTheCopiesThatDidNot) {
    WriteContent("scenes/Empty.json", R"({"objects": []})");
    // These copies have no parent and go with the old scene, so the pool is left with dead entries
    // that Reuse has to pass over.
    PoolHelper::Populate(ball, nullptr, 2);
    app->OpenScene("Empty");
    RunFrames();
    EXPECT_TRUE(PoolHelper::Reuse(ball).IsActiveInTree());
}

TEST_F(PoolKitTest, ClearingSparesActiveCopiesOnlyIfAskedAndDisownsThem) {
    const Ref<Object> active = PoolHelper::Reuse(ball), released = PoolHelper::Reuse(ball);
    PoolHelper::Release(*released);
    PoolHelper::Clear(ball, false);
    RunFrames();
    EXPECT_TRUE(active && !released);
    EXPECT_FALSE(Pool::GetPoolByTemplate(ball, false));

    // The pool that made this copy has been cleared away. The final count of zero shows that the
    // copy does not linger after its release.
    PoolHelper::Release(*active);
    PoolHelper::Reuse(ball);
    PoolHelper::Clear(ball, true);
    RunFrames();
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(PoolKitTest, TheInstallerFillsItsPools) {
    WriteContent("balls.json", R"({"type": "MyLib.PoolSO", "PoolObject": "ball.json"})");
    const Object& installer =
        Place(R"({"components": {"MyLib.PoolInstaller": {"_pools": [{"PoolSO": "balls.json", "_startCount": 3}]}}})");
    const Ref<Object> holder = installer.Find("Ball pool");
    Object& copy = PoolHelper::Reuse(ball, &Object::Create("Hand"));
    // Three copies were made at the start and one has moved to the hand, which leaves two until it
    // is returned.
    EXPECT_EQ(holder->ChildCount(), 2u);
    PoolInstaller::ReturnPool(&copy);
    EXPECT_EQ(holder->ChildCount(), 3u);

    PoolSO& balls = *PoolInstaller::PoolSODict().at(typeid(PoolObject));
    balls.RenameSO();
    EXPECT_EQ(balls.Name, "PoolObject");
}

}  // namespace
