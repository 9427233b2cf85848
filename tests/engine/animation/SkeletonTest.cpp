/*
 * Poses a two-bone arm from small SVG and JSON files, and checks where its parts are drawn, when
 * its animations complete, how far they reach and how faults in the data are reported. The fixture
 * writes both files before it places the skeleton, which starts the swing at once and doesn't loop
 * it. Positions are read from the draw list, so they cover the whole way from the data to the
 * screen.
 */
#include "engine/animation/Skeleton.h"
#include "support/AppTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// An arm that points right from 20 units above the origin, with a hand at its end.
constexpr const char* ArmSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 80" width="100" height="80">
    <g id="arm"><rect x="30" y="45" width="40" height="10"/></g>
    <g id="hand"><rect x="65" y="45" width="10" height="10"/></g></svg>)";
// The files measure y downwards and the origin is at (30, 70), so the hand's centre at (70, 50) is
// 40 right of the origin and 20 above it.
constexpr const char* ArmJson = R"({"origin": [30, 70],
    "bones": [{"name": "arm", "pivot": [30, 50]}, {"name": "hand", "parent": "arm", "pivot": [70, 50]}],
    "parts": [{"id": "arm", "bone": "arm"}, {"id": "hand", "bone": "hand", "tint": true}],
    "animations": {
      "rest": {"duration": 0.5},
      "swing": {"duration": 1,
        "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}, "hand": {"move": [[0, 0, 0], [1, 10, 0]]}},
        "parts": {"arm": {"alpha": [[0, 1, "step"], [1, 0]]}}}}})";

// The tolerance is a little over half a unit, and the listener text shows the actual point when a
// match fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.6f;
}

class SkeletonTest : public AppTest {
protected:
    SkeletonTest() {
        WriteContent("arm.svg", ArmSvg);
        WriteContent("arm.json", ArmJson);
        skeleton = Place(R"({"components": {"Skeleton": {"data": "arm.json", "animation": "swing", "loop": false}}})")
                       .Get<Skeleton>();
    }

    // With its origin at (200, 200) and y up.
    std::vector<DrawItem> Drawn() {
        DrawList list;
        list.Reset({400, 400});
        skeleton->Draw({list, Affine::Moving({200, 200})});
        return list.Items();
    }
    // The hand is the last part, so it is the last item drawn even when the arm has vanished.
    // Taking off 200 undoes the shift given in Drawn.
    Vec2 Hand() {
        const Quad quad = Drawn().back().quad;
        return quad.toScreen * quad.rect.Center() - 200.0f;
    }

    Ref<Skeleton> skeleton;
};

TEST_F(SkeletonTest, BonesTurnClockwiseAndCarryTheirChildren) {
    skeleton->OwnMaterial().SetColor("_Color", {1, 0, 0, 1});
    EXPECT_THAT(Hand(), IsAt(40, 20));
    RunSeconds(0.9);
    ASSERT_EQ(Drawn().size(), 2);
    // Only the hand is marked for tinting, so the red material takes the green out of the hand and
    // leaves the arm as it was.
    EXPECT_EQ(Drawn()[0].quad.color.g, 255);
    EXPECT_EQ(Drawn()[1].quad.color.g, 0);
    RunSeconds(1);
    // The arm turns about (0, 20) and ends pointing down, with the hand moved from 40 to 50 units
    // along it: 20 - 50 = -30. The arm's alpha steps to 0 at the last key, which leaves one item.
    EXPECT_THAT(Hand(), IsAt(0, -30));
    EXPECT_EQ(Drawn().size(), 1);

    skeleton->SetAnimation("rest", true);
    EXPECT_THAT(Hand(), IsAt(0, -30)) << "a new animation must not jump";
    RunSeconds(0.2);
    // "rest" has no tracks, so the bones blend back to their places in the file, and 0.2 seconds
    // are enough for it.
    EXPECT_THAT(Hand(), IsAt(40, 20));
}

TEST_F(SkeletonTest, CompletesOncePerPassUntilItsDataIsSet) {
    int passes = 0;
    skeleton->completed.Add(&owner, [&] {
        if (++passes == 1) skeleton->SetAnimation("rest", true);
    });
    skeleton->timeScale = 2;
    RunSeconds(1);
    // At double speed the swing ends after 0.5 seconds, and the listener starts "rest", which then
    // completes every 0.25 seconds: 1 + 2 = 3.
    EXPECT_EQ(passes, 3);

    skeleton->SetAnimation("rest", false);
    RunSeconds(1);
    EXPECT_EQ(passes, 4);

    // Setting the data, even to the same data, ends the calls to this listener, though a looping
    // animation is started afterwards.
    skeleton->SetData(skeleton->Data());
    skeleton->SetAnimation("rest", true);
    RunSeconds(1);
    EXPECT_EQ(passes, 4);
}

// The swing takes the hand from 45 units right of the origin and 15 above it to 35 below it.
TEST_F(SkeletonTest, ItsReachHoldsEveryPoseOfItsAnimations) {
    const Rect reach = skeleton->Reach(), rest = skeleton->Bounds();
    // If the smaller corner of both rectangles is the reach's own, the reach doesn't fall short of
    // the bounds on that side.
    EXPECT_THAT(reach.min, testing::Eq(glm::min(reach.min, rest.min)));
    EXPECT_THAT(reach.max, testing::Eq(glm::max(reach.max, rest.max)));
    // A sprite's bounds keep a little room for its edge.
    EXPECT_NEAR(reach.max.x, 0.45f, 0.03f);
    EXPECT_NEAR(reach.min.y, -0.35f, 0.03f);
    EXPECT_GT(rest.min.y, -0.2f);
}

TEST_F(SkeletonTest, AFaultInTheFileIsNamed) {
    // Each row is a piece of the sound JSON, what replaces its first occurrence, and a part of the
    // expected message. A piece that isn't found makes `replace` throw, so a row can't pass
    // unnoticed once the JSON changes.
    const std::array<std::string, 3> faults[] = {
        {R"("parent": "arm")", R"("parent": "hand")", R"(bone hand: there is no earlier bone "hand")"},
        {R"("id": "hand")", R"("id": "foot")", "part foot: broken.svg"},
        {R"("hand": {"move")", R"("foot": {"move")", R"(animation swing: there is no bone "foot")"},
        {"[1, 90]", "[-1, 90]", "swing: bones: arm: rotate: key [-1,90]: it is out of order"},
        {"[1, 10, 0]", "[1, 10]", "expected a time and two values"},
        {R"("step")", R"("hop")", R"("hop" is not a curve)"},
        {"0.5", "0", "animation rest: its duration"},
    };
    // The drawing is found by the data file's own name, so "broken.json" needs one beside it.
    WriteContent("broken.svg", ArmSvg);
    for (const auto& [sound, broken, message] : faults) {
        std::string json = ArmJson;
        WriteContent("broken.json", json.replace(json.find(sound), sound.size(), broken));
        EXPECT_THAT([] { Content::Load<SkeletonData>("broken.json"); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    EXPECT_THROW(skeleton->SetAnimation("dance", true), ContentError);
}

}  // namespace
