/*
 * Runs particle systems on simulated time and counts what they would draw, to check when particles
 * appear, how long they last and what happens when far too many are asked for.
 */
#include "engine/render/ParticleSystem.h"
#include "support/AppTest.h"

namespace {

class ParticleSystemTest : public AppTest {
protected:
    // Draws into a list of its own, without a window; each living particle adds one item.
    static std::size_t Shown(ParticleSystem& system) {
        DrawList list;
        list.Reset({100, 100});
        system.Draw({list, Affine::Moving({50, 50})});
        return list.Items().size();
    }
};

}  // namespace

TEST_F(ParticleSystemTest, PlaysWithTheSystemsBelowItAndLetsParticlesLiveOutTheirTime) {
    auto& outer = Place(R"({"components": {"ParticleSystem":
        {"sprites": ["art/effects/star.svg"], "playOnEnable": false, "burst": 5, "delay": 0.25}},
        "children": [{"name": "Inner", "components": {"ParticleSystem":
        {"sprites": ["art/effects/star.svg"], "playOnEnable": false, "rate": 10, "loop": true, "lifetime": 3}}}]})")
                      .Require<ParticleSystem>();
    auto& inner = Find<ParticleSystem>("Inner");
    RunSeconds(1);
    EXPECT_FALSE(outer.IsPlaying());

    outer.Play();
    RunSeconds(0.2);
    EXPECT_EQ(Shown(outer), 0u);
    RunSeconds(0.2);
    EXPECT_EQ(Shown(outer), 5u);
    RunSeconds(1.65);
    EXPECT_EQ(Shown(outer), 0u);

    outer.Stop();
    RunSeconds(0.5);
    // The inner system ran for 2.05 seconds at 10 a second and then stopped, and its first
    // particles are not yet 3 seconds old. They keep the outer one playing until they are gone.
    EXPECT_EQ(Shown(inner), 20u);
    EXPECT_TRUE(outer.IsPlaying());
    RunSeconds(3);
    EXPECT_FALSE(outer.IsPlaying());
}

TEST_F(ParticleSystemTest, AFloodOfParticlesIsAnErrorAndNotAHang) {
    for (const std::string flood : {R"("burst": 100000)", R"("rate": 100000)"}) {
        Place(R"({"components": {"ParticleSystem": {"sprites": ["art/effects/star.svg"], )" + flood + "}}}");
        RunFrames(2);
        // One fault over two frames: the error does not repeat on each frame.
        EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("1000 at most"))) << flood;
    }
}
