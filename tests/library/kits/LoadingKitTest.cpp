/*
 * Puts loading helpers into a running test app from short JSON snippets, steps frames, then reads
 * back texts, alphas and scene names. The scene files have to be written before the code that
 * opens them. Moments to sample are picked on both sides of an expected change.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/kits/loading/BackgroundChange.h"
#include "library/kits/loading/ProgressBar.h"
#include "support/AppTest.h"

using namespace MyLib;

namespace {

using LoadingKitTest = AppTest;

TEST_F(LoadingKitTest, TheBarTruncatesItsPercentageAndLeavesInRealTime) {
    WriteContent("scenes/Home.json", R"({"objects": []})");
    Place(R"({"template": "templates/shared-ui.json"})");
    Place(R"({"name": "Bar", "components": {"Slider": {}, "Text": {},
        "MyLib.ProgressBar": {"_progressTxt": ".", "_currentValue": 10, "_timer": 1}}})");
    auto& bar = Find<ProgressBar>("Bar");
    EXPECT_FALSE(Device::Current().verticalSync);

    const RoutineHandle disconnected = bar.Start(bar.Disconnected());
    // The value climbs from 10 to 100 in 60 frames, so 19 frames give 38.5 and 21 give 41.5. Both
    // samples are needed: rounding ties to even would also turn 38.5 into 38, but it would turn
    // 41.5 into 42.
    RunFrames(19);
    EXPECT_EQ(Find<Text>("Bar").GetText(), "38%");
    RunFrames(2);
    EXPECT_EQ(Find<Text>("Bar").GetText(), "41%");
    EXPECT_TRUE(disconnected.IsRunning());
    RunFrames(39);
    EXPECT_EQ(Find<Text>("Bar").GetText(), "100%");
    EXPECT_FALSE(disconnected.IsRunning());

    // Half a second of rest, then the second that a change of scene takes.
    Time::SetScale(0);
    // The change is due at 1.5 s, between the samples at 1.4 and 1.7. With the time scale at zero,
    // a wait counted in scaled time would not end.
    RunSeconds(1.4);
    EXPECT_EQ(Scenes::ActiveName(), "");
    RunSeconds(0.3);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
}

TEST_F(LoadingKitTest, TheCanvasFadesInAndOutAcrossASceneChangeAndGoes) {
    WriteContent("scenes/Empty.json", R"({"objects": []})");
    const Ref<Image> image =
        Place(R"({"components": {"Canvas": {}, "Image": {}, "MyLib.CanvasTransition": {}}})").Require<Image>();
    app->OpenScene("Empty");
    for (const float alpha : {0.5f, 1.0f, 1.0f, 1.0f, 0.5f}) {
        RunSeconds(0.25);
        EXPECT_NEAR(image->Alpha(), alpha, 0.08);
    }
    RunSeconds(0.35);
    EXPECT_FALSE(image);
}

TEST_F(LoadingKitTest, BackgroundsAreListedByNameAndANameMayNotRepeat) {
    auto& table = Place(R"({"components": {"MyLib.BackgroundChange": {"_backgrounds": [
        {"name": "day", "image": "art/backgrounds/home.svg"}, {"name": "night", "image": "art/backgrounds/stage.svg"}
    ]}}})")
                      .Require<BackgroundChange>();
    RunFrames();
    EXPECT_EQ(table.backgroundDict.size(), 2u);
    EXPECT_EQ(table.backgroundDict.at("night")->FileName(), "stage");
    // Both names are in the dictionary by now, so building it again meets them as repeats.
    EXPECT_THROW(table.CreateBackgroundDictionary(), ContentError);
}

}  // namespace
