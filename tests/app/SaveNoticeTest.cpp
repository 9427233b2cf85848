/*
 * Checks the notice that shows while progress cannot be written. Each test puts a plain file where
 * the data folder belongs before anything is launched, so that saving fails and the notice comes
 * up. One test then frees the folder and waits for a save to see the notice go. The other compares
 * the notice's place with the ad views on the screen, in three window shapes.
 */
#include <fmt/format.h>

#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"
#include "sdk/ads/AdViews.h"
#include "services/ads/AdsTest.h"
#include "services/ads/MrecBannerController.h"

namespace {

// Every view of the bottom, with a native banner taller than the mediation's.
constexpr const char* EveryView = R"("banner_ad_on_off": true, "mrec_ad_on_off": true, "banner_native_on_off": true,
                                     "banner_native_size_json": "{\"height\": 80}")";

class SaveNoticeTest : public AdsTest {
protected:
    void BlockDataDir() {
        std::filesystem::remove_all(DataDir());
        // The unnamed stream closes at the end of the statement, so the file is in place before
        // the launch that follows.
        std::ofstream(DataDir()) << "in the way of the data folder";
    }
    void FreeDataDir() {
        std::filesystem::remove(DataDir());
        std::filesystem::create_directory(DataDir());
    }
    void HideAll() {
        Ads().HideBanner();
        Ads().HideMRec();
        MrecBannerController::I().HideBanner();
        RunFrames(2);
    }
    static const Object& Message() { return *FindObject("SaveNotice").Find("Message"); }
    // Fails unless the notice lies on the screen, clear of each of so many ad views.
    static void ExpectUncovered(std::size_t views, const std::string& window) {
        const Rect notice = Ui::ScreenRect(Message());
        const std::vector<Rect> ads = AdViews::Shown();
        // Without the count, an empty list would pass the loop below with nothing compared.
        EXPECT_EQ(ads.size(), views) << window;
        for (const Rect& ad : ads) EXPECT_TRUE(ad.ClippedTo(notice).IsEmpty()) << window;
        EXPECT_TRUE(Viewport::Area().Contains(notice.min) && Viewport::Area().Contains(notice.max)) << window;
    }
};

}  // namespace

TEST_F(SaveNoticeTest, StaysForAsLongAsProgressIsNotSaved) {
    BlockDataDir();
    ServicesTest::Launch();
    const Object& message = Message();
    RunSeconds(30);
    EXPECT_TRUE(message.IsActiveInTree());

    FreeDataDir();
    EXPECT_TRUE(RunUntil(Storage::IsSaving));
    RunFrames();
    EXPECT_FALSE(message.IsActiveInTree());
}

TEST_F(SaveNoticeTest, StandsWhereNoAdCoversItAndComesBackWhenTheyGo) {
    BlockDataDir();
    for (const Vec2 window : {Vec2(432, 1008), Vec2(540, 960), Vec2(720, 960)}) {
        const std::string shape = fmt::format("{}x{}", window.x, window.y);
        settings.windowSize = window;
        Begin(EveryView, R"("platform": "android")");
        RunSeconds(1);
        HideAll();
        ASSERT_TRUE(AdViews::Shown().empty()) << shape;
        // Taken with no ad shown, this is the place the notice must return to at the end of the
        // round.
        const Rect rest = Ui::ScreenRect(Message());

        Ads().ShowBanner();
        MrecBannerController::I().ShowSmallBanner();
        RunFrames(2);
        ExpectUncovered(2, shape);
        Ads().ShowMRecAboveBanner();
        RunSeconds(1);
        ExpectUncovered(3, shape);
        // This must not add a fourth view to the three already shown.
        MrecBannerController::I().ShowBanner();
        RunSeconds(1);
        ExpectUncovered(3, shape);

        HideAll();
        EXPECT_EQ(Ui::ScreenRect(Message()), rest) << shape;
    }
    FreeDataDir();
}
