#include "engine/core/Device.h"
#include "services/ads/AdsManager.h"
#include "services/offline/PanelNoInternet.h"
#include "support/ServicesTest.h"

namespace {

class PanelNoInternetTest : public ServicesTest {
protected:
    bool ShowsAt(Reachability reachability) {
        Device::Current().reachability = reachability;
        RunFrames();
        return Find<PanelNoInternet>("PanelNoInternet").IsShow();
    }
};

}  // namespace

TEST_F(PanelNoInternetTest, StopsTimeAndNativeClicksWhileOfflineWhereThatIsAskedFor) {
    Launch();
    EXPECT_FALSE(ShowsAt(Reachability::NotReachable));

    // The launch's one start of the mediation fails, and only the panel's going asks again.
    Launch(R"({"remote_config": {"offline_play_on_off": true}, "mediation": {"failed_starts": 1}})");
    const int mediationStarts = Logged("MAX SDK Initialized");
    std::vector<bool> clicks;
    AdsManager::OnNativeAdsClickEnabled().Add(&owner, [&clicks](bool isEnabled) { clicks.push_back(isEnabled); });
    Time::SetScale(0.5f);
    EXPECT_TRUE(ShowsAt(Reachability::NotReachable));
    EXPECT_EQ(Time::Scale(), 0);

    Tap(Middle("Confirm"));
    EXPECT_EQ(Logged("There is no Java on this platform"), 1);
    EXPECT_TRUE(ShowsAt(Reachability::NotReachable));

    EXPECT_FALSE(ShowsAt(Reachability::CarrierNetwork));
    EXPECT_EQ(Time::Scale(), 1);
    RunFrames();
    EXPECT_EQ(Logged("MAX SDK Initialized"), mediationStarts + 1);
    EXPECT_THAT(clicks, testing::ElementsAre(false, true));
}
