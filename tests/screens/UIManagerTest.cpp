/*
 * Drives the UI manager through screens, popups, the hide switch and a tab, on a small canvas
 * described in JSON. The fixture relaunches with the mrec ad turned on, runs the start-up hooks,
 * registers the test's own types and then places the canvas. Tests then show and hide by type and
 * read the result from the canvas groups, from whether an object can be found, and from the log.
 */
#include "app/Game.h"
#include "engine/assets/Types.h"
#include "engine/ui/Canvas.h"
#include "screens/manager/Tabs.h"
#include "screens/manager/UIManager.h"
#include "services/ads/AdsManager.h"
#include "support/AppTest.h"

// They are registered by their full names, so they cannot be anonymous.
namespace ManagerTest {

// Subclasses are needed because the manager finds nothing when asked for ScreenBase or PopupBase.
class Screen : public ScreenBase {};
class Popup : public PopupBase {};

}  // namespace ManagerTest

namespace {

using ManagerTest::Popup;
using ManagerTest::Screen;

class UIManagerTest : public AppTest {
protected:
    UIManagerTest() {
        Relaunch(R"({"remote_config": {"mrec_ad_on_off": true}})");
        RunStartUpHooks();
        // Registration has to come before Place, whose JSON names these types as components.
        Types::Register<Screen, Popup>();
        // Two screens share one type on purpose: First is the one that the type finds, and Twin is
        // reported as invalid. Twin also stands in UIHide, for the test of that switch.
        Place(R"({"template": "templates/ui/canvas.json", "components": {"UIManager": {
            "arrScreens": ["First", "Twin"], "arrPopups": ["Popup"], "UIHide": ["Twin"]}}, "children": [
            {"name": "First", "components": {"CanvasGroup": {}, "ManagerTest.Screen": {"cvGroup": "."}}},
            {"name": "Twin", "components": {"CanvasGroup": {}, "ManagerTest.Screen": {"cvGroup": "."}}},
            {"name": "Popup", "components": {
              "CanvasGroup": {}, "ManagerTest.Popup": {"canvasGroup": ".", "isShowMrec": true}}}]})");
    }

    static bool IsShown(std::string_view name) {
        const CanvasGroup& group = Find<CanvasGroup>(name);
        // Visibility and touch must change together, or a hidden group would still catch taps. A
        // half-faded group counts as not shown.
        EXPECT_EQ(group.alpha == 1, group.blocksRaycasts);
        return group.alpha == 1;
    }
};

TEST_F(UIManagerTest, HidesAllAndShowsOnlyTheFirstOfAType) {
    EXPECT_FALSE(IsShown("First"));
    // A hidden screen can still be found and just has its group turned off, whereas a hidden popup
    // is not found.
    EXPECT_FALSE(World::Find("Popup"));
    EXPECT_EQ(Logged("Invalid screen name ManagerTest.Screen of gameObject Twin"), 1);

    EXPECT_TRUE(UIManager::Instance().ShowScreen<Screen>()->IsShowing());
    EXPECT_TRUE(IsShown("First"));
    EXPECT_FALSE(IsShown("Twin"));
    EXPECT_FALSE(UIManager::Instance().HideScreen<Screen>()->IsShowing());
    EXPECT_FALSE(IsShown("First"));
}

TEST_F(UIManagerTest, FindsNothingByABaseTypeAndLogsOnlyAScreenToShow) {
    const UIManager& ui = UIManager::Instance();
    EXPECT_FALSE(ui.ShowScreen<ScreenBase>());
    EXPECT_FALSE(ui.HideScreen<ScreenBase>());
    EXPECT_FALSE(ui.ShowPopup<PopupBase>());
    // One entry for two failed lookups: showing an unknown screen logs, hiding it is silent.
    EXPECT_EQ(Logged("Invalid screen ScreenBase"), 1);
    EXPECT_EQ(Logged("PopupBase"), 0);
}

TEST_F(UIManagerTest, APopupHasTheMrecWhileItIsOpen) {
    RunSeconds(3);
    UIManager::Instance().ShowPopup<Popup>();
    EXPECT_TRUE(IsShown("Popup"));
    EXPECT_TRUE(AdsManager::Instance().IsMrecShow());
    UIManager::Instance().HidePopup<Popup>();
    EXPECT_FALSE(World::Find("Popup"));
    EXPECT_FALSE(AdsManager::Instance().IsMrecShow());
}

TEST_F(UIManagerTest, HideUIHidesAndThenShows) {
    UIManager::Instance().OnHideUI();
    EXPECT_FALSE(World::Find("Twin"));
    // The same call works as a switch, so the second one brings the objects back.
    UIManager::Instance().OnHideUI();
    EXPECT_TRUE(World::Find("Twin"));
}

TEST_F(UIManagerTest, ATabFollowsItsToggle) {
    // One object is the group, the tab and the toggle together, with "." pointing each reference
    // back at it.
    Place(R"({"name": "Tab", "components": {"CanvasGroup": {}, "TabBase": {"groupTab": "."},
        "Toggle": {}, "TabToggle": {"togTab": ".", "tab": "."}}})");
    TabToggle& toggle = Find<TabToggle>("Tab");
    toggle.OnInit();
    for (const bool isOn : {true, false, true}) {
        toggle.SetToggle(isOn);
        EXPECT_EQ(IsShown("Tab"), isOn);
    }
}

}  // namespace
