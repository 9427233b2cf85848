/*
 * Checks the toolbox helpers one group at a time, from number formatting and geometry to scheduled
 * calls, ray fans and small components. Pure functions are compared with worked values. Helpers
 * that need time are started on a component and then observed by running frames, which last a
 * sixtieth of a second here, so the expected frame numbers follow from the seconds given.
 */
#include <fmt/core.h>

#include <set>

#include "engine/ui/Text.h"
#include "framework/toolbox/Appearance.h"
#include "framework/toolbox/Color32Extensions.h"
#include "framework/toolbox/Common.h"
#include "framework/toolbox/Conversions.h"
#include "framework/toolbox/ListExtension.h"
#include "framework/toolbox/Maths.h"
#include "framework/toolbox/Movement.h"
#include "framework/toolbox/RayFans.h"
#include "framework/toolbox/ReadOnlyDictionary.h"
#include "framework/toolbox/Scheduling.h"
#include "framework/toolbox/components/EventDispatcher.h"
#include "framework/toolbox/components/FPSDisplay.h"
#include "framework/utility/Extension.h"
#include "framework/utility/FrameWorkUtility.h"
#include "framework/utility/GameobjectExtension.h"
#include "support/AppTest.h"

using namespace FrameWorkUtility;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class ToolboxTest : public AppTest {
protected:
    // A bare component to hang scheduled calls, animations and events on. It belongs to the app
    // that the base fixture has already started.
    Component& behaviour = Object::Create("Behaviour").Add<Component>();
};

TEST_F(ToolboxTest, NumbersAsText) {
    // Short forms are cut towards zero and not rounded: -12,999 becomes -12,000 and 1,999,999
    // becomes 1M, while 10,000 is still printed whole. Percentages do round: 12.125 is 1212.5
    // percent and gives 1,213.
    const std::pair<std::string, const char*> cases[] = {
        {ToString(10'000), "10000"},           {ToString(-12'999), "-12,000"},
        {ToString(1'999'999), "1M"},           {ToString(-2'500'000'000), "-2B"},
        {ToPercent(0.256f, 1), "25.6%"},       {ToPercent(12.125f, 0), "1,213%"},
        {IntToBinaryString(5, 6), "000101"},   {Extension::ToStringDecimal(9), "09"},
        {Extension::ToStringDecimal(10), "10"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(ToEnum<Layer>("UI"), Layer::UI);
    // Names of enum values are matched with their case.
    EXPECT_THROW(ParseEnum<Layer>("ui"), std::invalid_argument);
}

TEST_F(ToolboxTest, AnglesTrianglesAndDates) {
    // 630 leaves 270 after a full turn, and being above 180 it becomes -90. A negative angle such
    // as -270 is not brought into that range. UnwrapAngle goes the other way: -450 leaves -90,
    // which becomes 270.
    EXPECT_EQ(WrapAngle(630), -90);
    EXPECT_EQ(WrapAngle(-270), -270);
    EXPECT_EQ(UnwrapAngle(-450), 270);
    // A corner such as (4, 0) counts as inside, and (3, 3) lies beyond the slanted side. The
    // second check lists the corners in the opposite direction, which must not matter.
    for (const auto& [point, isInside] : {std::pair(Vec2(1, 1), true), {{4, 0}, true}, {{3, 3}, false}}) {
        EXPECT_EQ(PointInTriangle(point, {0, 0}, {4, 0}, {0, 4}), isInside);
        EXPECT_EQ(PointInTriangle(point, {0, 4}, {4, 0}, {0, 0}), isInside);
    }
    // Two minutes apart, but across midnight, so what is counted is the change of date and not the
    // time elapsed.
    EXPECT_EQ(GetTimeSpan(*Calendar::Parse("2027-03-11T00:01:00"), *Calendar::Parse("2027-03-10T23:59:00")).count(), 1);
}

TEST_F(ToolboxTest, ListsAndRandomPicks) {
    std::vector list{1, 2, 1, 3};
    // Removes one occurrence for each value given, so the second 1 stays, and the 9 that is not
    // there is ignored. The list itself is changed, and the picks below draw from 2, 1, 3.
    EXPECT_THAT(ListExtension::RemoveList(list, {1, 9}), ElementsAre(2, 1, 3));
    EXPECT_THAT(PickRandom(list, 5), UnorderedElementsAre(1, 2, 3));
    std::set<std::vector<int>> picks;
    for (int i = 0; i < 100; ++i) picks.insert(PickRandom(list, 2));
    // Two different items out of three can be drawn in 3 * 2 = 6 orders. Picking the same item
    // twice would give more, and a fixed order would give fewer. A hundred even draws practically
    // never miss one.
    EXPECT_EQ(picks.size(), 6);
    EXPECT_THROW(PickRandom(std::vector<int>()), std::invalid_argument);
    EXPECT_EQ(Extension::GetRandom(std::vector<std::string>()), "");
    EXPECT_FALSE(Color32Extensions::IsTransparent({1, 0, 0, 0}));
}

TEST_F(ToolboxTest, AReadOnlyDictionaryFollowsItsMapAndRefusesChanges) {
    std::map<std::string, int> map{{"a", 1}};
    ReadOnlyDictionary view(map);
    // Added after the view was made and still seen through it, since the view refers to the map.
    // The map must therefore outlive the view.
    map["b"] = 2;
    EXPECT_THAT(view.Keys(), ElementsAre("a", "b"));
    EXPECT_FALSE(view.Contains({"b", 1}));
    std::vector<std::pair<std::string, int>> array(3);
    // Two entries copied from index 1 just fill the three places. From index 2 only one would fit,
    // which is refused.
    view.CopyTo(array, 1);
    EXPECT_EQ(array.back().second, 2);
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);
    EXPECT_THAT([&] { view.Add("c", 3); }, testing::ThrowsMessage<std::logic_error>("This dictionary is read-only"));
}

TEST_F(ToolboxTest, WarningsAndAssertionsFollowTheirConditions) {
    Common::Log("{} pens", 8);
    Common::Warning(false, "too many");
    Common::Warning(true, &behaviour.GetObject(), "too {}", "many");
    EXPECT_EQ(Logged("8 pens"), 1);
    // Only the warning whose condition is true is logged, although both would give this text.
    EXPECT_EQ(Logged("too many"), 1);
    Common::Assert(true);
    EXPECT_THROW(Common::Assert(false, "{} is odd", 3), std::logic_error);
}

TEST_F(ToolboxTest, SetParentKeepsTheLocalPlaceWhateverTheAnchors) {
    Object& child = Place(R"({"anchor": "top", "position": [5, 0], "scale": 2})");
    // The local position and scale are kept as they are, so on screen the child moves and grows
    // with its new parent.
    GameobjectExtension::SetParent(child, &Place(R"({"position": [70, 80], "size": 300, "scale": 3})"));
    EXPECT_EQ(child.LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(ToolboxTest, LaterCallsComeInTheirFrames) {
    std::vector<std::string> calls;
    const auto note = [&](std::string name) {
        // The name is captured by value because the callback runs long after this lambda has
        // returned.
        return Callback<>(&owner, [&, name] { calls.push_back(fmt::format("{} {}", name, Time::FrameCount())); });
    };
    OnEndOfFrame(behaviour, note("end"));
    InUpdates(behaviour, 3, note("updates"));
    InSeconds(behaviour, 0.15f, note("seconds"));
    // Calls every 0.1 seconds for 0.2 seconds in all: frames 6 and 12. Running on to a full second
    // shows that it then stops.
    InSecondsInterval(behaviour, 0.2f, 0.1f, note("interval"));
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("end 1", "updates 3", "interval 6", "seconds 9", "interval 12"));
}

TEST_F(ToolboxTest, TimedChangesArriveAndThenCallBack) {
    Object& bar = Place(R"({"size": [0, 30], "components": {"SpriteRenderer": {}}})");
    Object& target = Place(R"({"position": [4, 0]})");
    int completed = 0;
    const Callback<> count(&owner, [&] { ++completed; });
    // Half of the full width of 200 is 100, reached in one second, so the width is about 50 at
    // half time. The tolerance of 2 covers one frame, which adds about 1.7.
    DOProgress(bar, 200, 0.5f, behaviour, 1);
    LerpColor(behaviour, bar.Require<Renderer>(), Color::White(), Color::Black(), 1, count);
    SmoothLookAtInSeconds(behaviour, bar, target, 20, 1, count);
    RunSeconds(0.5);
    EXPECT_NEAR(bar.SizeDelta().x, 50, 2);
    EXPECT_EQ(completed, 0);

    RunSeconds(0.6);
    EXPECT_EQ(bar.SizeDelta(), Vec2(100, 30));
    EXPECT_EQ(bar.Require<Renderer>().PropertyBlock().GetColor("_Color"), Color::Black());
    // The bar's forward axis, turned into world space, points along x towards the target.
    EXPECT_NEAR(bar.ToWorld({0, 0, 1}).x, 1, 0.001);
    // DOProgress was given no callback, so only the other two changes are counted.
    EXPECT_EQ(completed, 2);
}

TEST_F(ToolboxTest, AFanOfRaysHitsEachColliderOnceAndNothingBehindOneOrPastItsEnd) {
    const auto box = [](Vec2 at) {
        auto& collider = Object::Create("Box").Add<PolygonCollider>();
        collider.paths = {{at, at + Vec2(1, 0), at + Vec2(1, 1), at + Vec2(0, 1)}};
        return &collider;
    };
    const auto *left = box({-2, 4}), *right = box({0, 2});
    // Stands wholly in the shadow of the right box as seen from the origin. The box after it
    // begins at y = 7, past the ends of the rays at y = 6.
    box({0.2f, 4});
    box({-1, 7});

    std::vector<ColliderHit> hits;
    // Rays fan out from the origin between the two end points, 0.4 apart. Several of them meet the
    // same box, which is still listed once, and the hits come in the order of the sweep from left
    // to right.
    MutipleRayCastAll(hits, {0, 0}, {-3, 6}, {2, 6}, 0.4f, LayerMask::All());
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider, left);
    EXPECT_EQ(hits[1].collider, right);
    EXPECT_FLOAT_EQ(MutipleRayCast({0, 0}, {1, 6}, {2, 6}, 1, LayerMask::All())->point.y, 2);
    // The boxes are not on the UI layer, so this mask leaves nothing to hit.
    EXPECT_FALSE(MutipleRayCast({0, 0}, {1, 6}, {2, 6}, 1, {Layer::UI}));
}

TEST_F(ToolboxTest, TheDispatcherDeliversByIdAndASecondOneGoes) {
    std::vector<int> heard;
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // Registering creates the dispatcher when there is none yet, which is why the one added below
    // is the second and removes itself.
    EventDispatcherExtension::RegisterListener(behaviour, EventID::RefeshTopping,
                                               [&](const std::any& value) { heard.push_back(any_cast<int>(value)); });
    const Ref<EventDispatcher> second = Object::Create("Second").Add<EventDispatcher>();
    RunFrames();
    EXPECT_FALSE(second);
    // Nobody listens for this id, so the 1 must not be heard. The listener casts to int, and the
    // value posted has to be exactly that type.
    EventDispatcherExtension::PostEvent(behaviour, EventID::None, 1);
    EventDispatcherExtension::PostEvent(behaviour, EventID::RefeshTopping, 2);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(ToolboxTest, ADialSpinsOnAfterADragEitherWayAndComesToRest) {
    Place(R"({"components": {"Canvas": {}}, "children": [{"name": "Dial", "size": 900, "components": {"Image": {},
        "RotateByDrag": {"axis": "Z", "rotationSpeed": 0.1, "rotationDamping": 6}}}]})");
    const Object& dial = FindObject("Dial");
    for (const float step : {30.0f, -30.0f}) {
        const Vec2 middle = settings.windowSize / 2.0f;
        Press(middle);
        for (const float steps : {1.0f, 2.0f}) MoveTo(middle + Vec2(step * steps, 0));
        Release();
        // Measured after the release, so only the spin that follows is compared and not the drag
        // itself. It must go on for about 42 degrees in the direction of the drag.
        const float released = WrapRotation(dial.Rotation()).z;
        RunSeconds(2);
        EXPECT_NEAR(WrapRotation(dial.Rotation()).z - released, std::copysign(42.0f, step), 3);
    }
}

TEST_F(ToolboxTest, TheFrameDisplaySettlesOnTheFrameTime) {
    Object::Create("Display").Add<FPSDisplay>();
    RunSeconds(2);
    EXPECT_EQ(Find<Text>("Display").GetText(), "16.7 ms (60 fps)");
}

}  // namespace
