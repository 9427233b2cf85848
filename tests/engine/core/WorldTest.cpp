/*
 * Tests the life of objects and components: the order of their hooks, destruction in the middle of
 * a call, routines, callbacks, pointer input, scene changes and placement. A probe component
 * writes each hook into a trace that belongs to the running application, and can run an action
 * inside a chosen hook. Tests usually create it inactive, set it up, activate it, run frames and
 * then read the trace.
 */
#include "engine/assets/Scenes.h"
#include "engine/assets/Types.h"
#include "engine/core/Pointer.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/AppTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Trace : std::vector<std::string> {};

// Records its hooks, and runs `act` in the one named by `when`.
class Probe : public Component {
public:
    // The hook is recorded before the action, which may destroy this probe. Nothing here may touch
    // its members afterwards.
    void Hook(const std::string& hook) {
        AppSlot<Trace>().push_back(hook);
        if (hook == when) act();
    }
    Routine HookAfter(float seconds) {
        co_await GameSeconds(seconds);
        Hook("routine");
        // Gives a second step a frame later, which must not run if the first one threw or the
        // object was deactivated in between.
        co_await NextFrame();
        Hook("routine goes on");
    }

    std::string when;
    std::function<void()> act;

private:
    void OnCreate() override { Hook("create"); }
    void OnEnable() override { Hook("enable"); }
    void OnFirstFrame() override { Hook("first"); }
    void OnFrame() override { Hook("frame"); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override { Hook("destroy"); }
};

// The g++ 12 trap of a lambda inside `co_await` does not compile: one that owns something needs a name first.
using OwningCondition = decltype([name = std::string()] { return name.empty(); });
// With a plain type the cast passes a temporary, and with a reference type a named object, so one
// concept can ask about both.
template <class Condition>
concept CanWaitUntil = requires(Condition condition) {
    Until(static_cast<Condition&&>(condition));
};
static_assert(!std::is_constructible_v<Wait, RoutinePhase, OwningCondition>);
static_assert(!CanWaitUntil<OwningCondition> && CanWaitUntil<OwningCondition&>);
static_assert(CanWaitUntil<decltype([] { return true; })>);

class WorldTest : public AppTest {
protected:
    static Probe& InactiveProbe() {
        Object& object = Object::Create("Probe", &Object::Create("Parent"));
        // Deactivated before the probe is added, so that no hook runs until the test has set
        // `when` and `act`.
        object.SetActive(false);
        return object.Add<Probe>();
    }
    // Empties the trace as it is read, so the next check sees only what happened since.
    static std::vector<std::string> TakeTrace() { return std::exchange(AppSlot<Trace>(), {}); }
    static long Count(const std::string& hook) { return std::ranges::count(AppSlot<Trace>(), hook); }
};

}  // namespace

TEST_F(WorldTest, HooksFollowActivity) {
    Probe& probe = InactiveProbe();
    Object& object = probe.GetObject();
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre());

    object.SetActive(true);
    RunFrames();
    object.Parent()->SetActive(false);
    RunFrames();
    object.Parent()->SetActive(true);
    // The parent's activity counts as well. Coming back brings a second "enable", but neither
    // "create" nor "first" again.
    EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable", "first", "frame", "disable", "enable"));

    const Ref<Probe> reference = probe;
    object.Destroy();
    // Destroy takes effect at the end of the frame: the object still gets its "frame" hook, and
    // references to it hold until then.
    EXPECT_TRUE(reference);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("frame", "disable", "destroy"));
    EXPECT_FALSE(reference);
    EXPECT_THROW(reference->Hook("late"), std::runtime_error);
}

TEST_F(WorldTest, AnObjectMayDestroyItselfFromAnyOfItsOwnCalls) {
    for (const char* when :
         {"create", "enable", "first", "frame", "routine", "tween", "tween step", "listener", "disable", "destroy"}) {
        SCOPED_TRACE(when);
        const Ref<Probe> probe = InactiveProbe();
        Probe* raw = probe.Get();
        CallbackList<> event;
        probe->when = when;
        // Destroys the parent at once, so the probe goes while its own call is still running. The
        // raw pointer is used only in calls that the probe owns.
        probe->act = [raw] { raw->GetObject().Parent()->DestroyNow(); };
        event.Add(raw, [raw] { raw->Hook("listener"); });
        Tweens::DelayedCall(0.1f, Clock::Game, {raw, [raw] { raw->Hook("tween"); }});
        Tweens::Value(*raw, 0, 1, 0.15f, {raw, [raw](float) { raw->Hook("tween step"); }}).SetDelay(0.12f);
        // With "create" or "enable" the probe is gone when this returns, hence the check before
        // each later use.
        probe->GetObject().SetActive(true);
        if (probe) probe->Start(probe->HookAfter(0.05f));
        RunSeconds(0.2);
        // The routine, the delayed call and the tween have had their turns at 0.05, 0.1 and 0.12
        // seconds or later; this is the listener's.
        event.Raise();
        if (probe) probe->GetObject().Destroy();
        RunFrames();
        // A listener whose owner is gone must stay silent, or "destroy" would not be the last
        // entry.
        event.Raise();

        EXPECT_FALSE(probe);
        EXPECT_EQ(Count("destroy"), 1);
        EXPECT_EQ(Count("enable"), Count("disable"));
        EXPECT_EQ(TakeTrace().back(), "destroy");
    }
}

TEST_F(WorldTest, AnExceptionEndsOneCallAndNamesItsObject) {
    Probe& probe = InactiveProbe();
    probe.when = "routine";
    probe.act = [] { throw std::runtime_error("boom"); };
    probe.GetObject().SetActive(true);
    const RoutineHandle routine = probe.Start(probe.HookAfter(0));
    RunFrames(3);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Parent/Probe (Probe): boom")));
    EXPECT_FALSE(routine.IsRunning());
    // The failure ends the routine alone; the component goes on getting its frames.
    EXPECT_EQ(Count("frame"), 3);
    EXPECT_EQ(Count("routine goes on"), 0);
}

TEST_F(WorldTest, RoutinesFollowGameTimeAndStopWithTheirObject) {
    Probe& probe = Object::Create("Probe").Add<Probe>();
    probe.Start(probe.HookAfter(0.5f));
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    app->RunFrame(3600);  // A stall counts as a tenth of a second.
    // With the stall's 0.1, 23 frames make 0.1 + 23 / 60 = 0.483 seconds, just short of the half.
    // The next frame completes it.
    RunFrames(23);
    EXPECT_EQ(Count("routine"), 0);
    RunFrames();
    EXPECT_EQ(Count("routine"), 1);

    // Deactivating stops the routine for good, and activating again doesn't resume it.
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Count("routine goes on"), 0);
}

TEST_F(WorldTest, CallbackListsRunAsTheyStoodAndRemoveTheLastOccurrence) {
    std::string heard;
    CallbackList<> list;
    const Callback<> a(&owner, [&] { heard += 'a'; }), b(&owner, [&] { heard += 'b'; });
    // The list is this remover, a, b, a. The first pass still runs all of it, "aba", while the
    // last a is removed. The second gives "ab" and removes the other a, which leaves "b".
    list.Add(&owner, [&] { list.Remove(a); });
    for (const auto& callback : {a, b, a}) list.Add(callback);
    for (int i = 0; i < 4; ++i) {
        list.Raise();
        heard += ' ';
    }
    EXPECT_EQ(heard, "aba ab b b ");
}

TEST_F(WorldTest, AClickShorterThanAFrameIsAPressAndThenARelease) {
    AppSlot<Pointer>().QueuePress({10, 10});
    AppSlot<Pointer>().QueueRelease({12, 10});
    RunFrames();
    EXPECT_TRUE(Pointer::WentDown());
    // One event is taken per frame, so the release at (12, 10) hasn't moved the pointer yet.
    EXPECT_EQ(Pointer::Position(), Vec2(10, 10));
    RunFrames();
    EXPECT_TRUE(Pointer::WentUp());
}

TEST_F(WorldTest, AHeldSceneWaitsAndKeptObjectsSurviveIt) {
    Types::Register<Probe>();
    WriteContent("scenes/Next.json", R"({"objects": [{"name": "New", "components": {"Probe": {}}}]})");
    const Ref<Object> old = Object::Create("Old"), kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    // An unknown scene is refused by the call itself, not in a later frame.
    EXPECT_THROW(Scenes::Load("Nowhere"), ContentError);

    const auto load = Scenes::Load("Next");
    // While activation is held back, the old scene stays and nothing of the new one is created.
    load->allowActivation = false;
    RunFrames(2);
    EXPECT_TRUE(old);
    EXPECT_EQ(Count("create"), 0);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone() && kept && !old && World::Find("New"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(WorldTest, RectanglesFollowTheirAnchorsAndANewParentKeepsTheWorldPlace) {
    Object& panel = Place(R"({"size": [200, 100], "position": [10, 0], "scale": 2, "children": [
        {"name": "Bar", "anchor": "stretch-top", "pivot": [0.5, 1], "size": [-20, 30], "position": [0, -5]}]})");
    Object& bar = *panel.Find("Bar");
    // The width is the panel's 200 less 20. The bar hangs 5 below the top edge, at 50 - 5 = 45,
    // which the panel's scale doubles to 90.
    EXPECT_EQ(bar.Size(), Vec2(180, 30));
    EXPECT_EQ(bar.Position(), Vec3(10, 90, 0));
    panel.SetSize({400, 300});
    EXPECT_EQ(bar.Size(), Vec2(380, 30));
    // The top edge is now at 150, so the bar is at (150 - 5) * 2 = 290.
    EXPECT_EQ(bar.Position(), Vec3(10, 290, 0));

    bar.SetParent(nullptr);
    EXPECT_EQ(bar.Position(), Vec3(10, 290, 0));
    // Without the parent, its scale of 2 has to move into the bar's own.
    EXPECT_EQ(bar.LocalScale(), Vec3(2));
}
