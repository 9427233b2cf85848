/*
 * Covers small helpers that need little setup: sharing a picture, pinch zoom, a reward label, view
 * sizing, gradient textures and default settings. Most tests place a component from JSON or code,
 * play the outside world's part (fingers, focus, the host that captures the screen) and read the
 * result after some frames. The sharing test keeps one app through several attempts, because what
 * an earlier attempt leaves behind is what it checks.
 */
#include <fstream>

#include "engine/core/Device.h"
#include "engine/core/Pointer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "library/kits/Utils.h"
#include "library/kits/components/ScaleView.h"
#include "library/kits/records/GameSettings.h"
#include "library/kits/records/GameStates.h"
#include "library/kits/records/IAdsProvider.h"
#include "library/kits/records/IInitializable.h"
#include "library/kits/sharing/ShareScreenshootUsingFileProvider.h"
#include "support/AppTest.h"

using namespace MyLib;

namespace {

class SmallKitsTest : public AppTest {
protected:
    // Plays the host, which may fail to take the picture.
    void Share(bool canCapture = true) {
        // The click has to come first and get a frame, so that a capture is waiting when Serve
        // plays the host.
        Find<ShareScreenshootUsingFileProvider>("Sharing").OnShareButtonClick();
        RunFrames();
        ScreenCapture::Serve([canCapture](const std::filesystem::path& file) {
            // Throwing before the file is opened means that a failed capture writes no new
            // picture.
            if (!canCapture) throw std::runtime_error("the disk is full");
            std::ofstream(file) << "picture";
        });
        RunSeconds(0.6);
    }
};

TEST_F(SmallKitsTest, SharingWaitsForTheFocusAndNeverOffersAnOldPicture) {
    Relaunch(R"({"platform": "android"})");
    app->OpenScene("Sharing");
    Device::Current().hasFocus = false;
    Share();
    // The first share has started its activity and still waits for the focus to return, so this
    // second click starts nothing.
    Share();
    EXPECT_EQ(Logged("startActivity"), 1);

    Device::Current().hasFocus = true;
    RunFrames();
    // The picture of the first share may still be on disk when this capture fails. The count
    // staying at 1 shows that it is not sent again.
    Share(false);
    EXPECT_EQ(Logged("startActivity"), 1);
    Share();
    EXPECT_EQ(Logged("startActivity"), 2);
}

TEST_F(SmallKitsTest, TwoFingersMoveTheCameraAlongItsView) {
    const Object& camera =
        Place(R"({"tag": "MainCamera", "components": {"Camera": {}, "MyLib.PinchZoom": {"_zoomSpeed": 0.5}}})");
    // The camera moves by the change in finger distance times the zoom speed. From 100 to 120
    // gives 20 * 0.5 = 10, then from 120 to 90 gives -15 and ends at -5. The first pair just sets
    // the starting distance, and a single finger moves nothing.
    const std::pair<std::vector<Vec2>, float> steps[] = {
        {{{0, 0}, {100, 0}}, 0}, {{{0, 0}, {120, 0}}, 10}, {{{30, 0}, {120, 0}}, -5}, {{{90, 0}}, -5}};
    for (const auto& [fingers, z] : steps) {
        AppSlot<Pointer>().SetFingers(fingers);
        RunFrames();
        EXPECT_EQ(camera.Position(), Vec3(0, 0, z));
    }
}

TEST_F(SmallKitsTest, AKeptRewardShowsItsAmountInTheNextScene) {
    WriteContent("scenes/Empty.json", R"({"objects": []})");
    Place(R"({"name": "Reward", "components": {"Text": {}, "MyLib.DontDestroyObject": {},
        "MyLib.ButtonAd": {"_iconAd": "."},
        "MyLib.InAppReward": {"_rewardType": "COMPASS", "_rewardAmount": 25, "_amoutText": "."}}})");
    app->OpenScene("Empty");
    EXPECT_EQ(Find<Text>("Reward").GetText(), "+25");
}

TEST_F(SmallKitsTest, AViewSizesItselfOnItsFirstFrame) {
    class GrowingView : public ScaleView {
        // Adding to the size instead of setting it exposes a repeated call: a second one within
        // the two frames would give 20.
        void SetViewSize() override { _view().SetSize(_view().Size() + 10.0f); }
    };
    const Object& view = Object::Create("View").Add<GrowingView>().GetObject();
    RunFrames(2);
    EXPECT_EQ(view.Size(), Vec2(10));
}

TEST_F(SmallKitsTest, AGradientBecomesTenPixelsFromEndToEnd) {
    // Pixel i samples the gradient at i / 9, so the two keys fall exactly on pixels 1 and 6.
    // Between them the red rises by 255 / 5 = 51 a pixel, and outside them it holds the nearest
    // key's colour.
    const auto texture = Utils::CreateTexture({{{1 / 9.0f, Color::Black()}, {6 / 9.0f, Color::White()}}});
    std::vector<int> reds;
    for (const Color32& pixel : texture->Pixels()) reds.push_back(pixel.r);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_THAT(reds, testing::ElementsAre(0, 0, 51, 102, 153, 204, 255, 255, 255, 255));
}

TEST_F(SmallKitsTest, TheDefaultSettingsLoad) {
    const AssetRef<GameSettings> defaults = GameSettings::Default();
    // These checks are tied to the default asset itself, so editing its rewards or test modes can
    // fail them without any change in code.
    EXPECT_FALSE(defaults->DailyRewardSetting().rewards.empty());
    EXPECT_TRUE(defaults->AndroidAdmobSetting().testMode);
    EXPECT_FALSE(defaults->IosAdmobSetting().testMode);
}

}  // namespace
