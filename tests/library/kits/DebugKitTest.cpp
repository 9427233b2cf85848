/*
 * Exercises debug logging, Android toasts, the frame-rate display and camera view rays. The tests
 * switch the device's platform to turn editor or Android behaviour on, and control time through
 * fixed frame lengths or a clock that records waits instead of making them. Results are read from
 * the log, the displayed text or the number of drawn items.
 */
#include "engine/core/Device.h"
#include "engine/core/LiveClock.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "library/kits/debug/UDebug.h"
#include "support/AppTest.h"

using namespace MyLib;
using namespace std::chrono_literals;

namespace {

// Time stands still unless a test sets `now`; sleeping does not advance it. `sleeps` holds
// durations, while `spins` holds the absolute times to wait for.
class WatchedClock : public LiveClock {
public:
    double Now() const override { return now; }
    void Sleep(std::chrono::milliseconds duration) override { sleeps.push_back(duration); }
    void SpinUntil(double time) override { spins.push_back(time); }

    double now = 0;
    std::vector<std::chrono::milliseconds> sleeps;
    std::vector<double> spins;
};

class DebugKitTest : public AppTest {
protected:
    // `fields` closes the component's JSON, so it must not be empty or end with a comma.
    Text& PlaceDisplay(const std::string& fields) {
        return *Place(R"({"components": {"MyLib.FPSDisplay": {"fpsText": "Rate", )" + fields +
                      R"(}}, "children": [{"name": "Rate", "components": {"Text": {}}}]})")
                    .GetAllInChildren<Text>()
                    .at(0);
    }

    // Draws into a fresh list without running a frame, so the count reflects the last frame run.
    std::size_t DrawnItems() const {
        DrawList list;
        list.Reset(settings.windowSize);
        Application::Draw(list);
        return list.Items().size();
    }
};

TEST_F(DebugKitTest, OnlyAnEditorLogsDebugOutput) {
    const Object& pen = Object::Create("Pen");
    UDebug::Debug("unheard", &pen);
    Device::Current().platform = Platform::MacEditor;
    UDebug::Debug("out of ink", &pen);
    EXPECT_EQ(Logged("unheard"), 0);
    EXPECT_EQ(Logged("out of ink (Pen)"), 1);
}

TEST_F(DebugKitTest, AndroidToastsTheLatestMessageEvenFromAFreshInstance) {
    Relaunch(R"({"platform": "android"})");
    UDebug::Debug("replaced");
    UDebug::Debug("out of ink", &Object::Create("Pen"));
    // Both messages wait for a frame. Two are then logged, but the toast shows the later one.
    EXPECT_EQ(Logged("Running on UI thread"), 0);
    RunFrames(2);
    EXPECT_EQ(Logged("Temp Instance of MyLib.ToastMessage: Running on UI thread"), 2);
    EXPECT_EQ(Find<Text>("Toast").GetText(), "out of ink - Pen");
}

TEST_F(DebugKitTest, PacingSleepsWholeMillisecondsAndSpinsTheRest) {
    LiveClock::Install(std::make_unique<WatchedClock>());
    // The cast holds because the clock just installed is the current one.
    auto& clock = static_cast<WatchedClock&>(LiveClock::Current());
    const Text& text = PlaceDisplay(R"("targetFrameRate": 60)");
    // The frames' work ends early, too late for a sleep, and after the frame's time.
    for (const double now : {0.0, 1 / 60.0 + 0.005, 2 / 60.0 + 0.012, 1.0}) {
        clock.now = now;
        RunFrames();
    }
    using testing::DoubleEq;
    // The first frame has 16.7 ms left and sleeps 6, the second has 11.7 and sleeps 1, so about 10
    // ms is kept for spinning. The third has just 4.7 left and does not sleep.
    EXPECT_THAT(clock.sleeps, testing::ElementsAre(6ms, 1ms));
    // Targets advance by 1/60 from the first frame, not from when the work ended. At 1.0 the
    // fourth target has passed, so there is no spin.
    EXPECT_THAT(clock.spins, testing::ElementsAre(DoubleEq(1 / 60.0), DoubleEq(2 / 60.0), DoubleEq(3 / 60.0)));
    EXPECT_EQ(Device::Current().targetFrameRate, 9999);
    EXPECT_FALSE(text.GetObject().IsActiveSelf());
}

TEST_F(DebugKitTest, TheTimeLeftFromOneReadingCountsTowardsTheNext) {
    const Text& text = PlaceDisplay(R"("isDebug": true)");
    for (int i = 0; i < 31; ++i) app->RunFrame(0.0165);
    EXPECT_EQ(text.GetText(), "61 FPS");
    // The first 31 frames last 0.5115 s, and these seven add 0.49 s. That falls short of another
    // half second unless the spare 0.0115 s is carried over.
    for (int i = 0; i < 7; ++i) app->RunFrame(0.07);
    EXPECT_EQ(text.GetText(), "14 FPS");
}

TEST_F(DebugKitTest, ViewRaysShowOnlyInAnEditorAndForOneFrame) {
    Place(R"({"tag": "MainCamera", "components": {"Camera": {}, "MyLib.CameraDetech": {}}})");
    RunFrames();
    const std::size_t plain = DrawnItems();
    Device::Current().platform = Platform::LinuxEditor;
    RunFrames();
    const std::size_t withRays = DrawnItems();
    EXPECT_GE(withRays, plain + 12);
    RunFrames();
    // An equal count shows that the previous frame's rays are gone; otherwise they would pile up.
    EXPECT_EQ(DrawnItems(), withRays);
}

}  // namespace
