/*
 * Opens popups through the shared registry, switches between panels of a dictionary, and checks
 * the stars and background of a result popup. The fixture writes two popup assets to the test
 * content, and a registry then loads those that a test lists, in that order. Popups and panels
 * fade, so several checks run the clock before they look at the final state. Pointers to a popup
 * are compared as well, since reopening must bring back the same copy.
 */
#include <fmt/core.h>

#include "engine/assets/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "library/popups/Panel.h"
#include "library/popups/PlayPopup.h"
#include "library/scenes/SharedUIManager.h"
#include "support/AppTest.h"

using namespace MyLib;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives a panel dictionary a component to live in, so that it is filled from JSON the way a real
// field would be.
struct PanelHolder : Component {
    void Describe(Fields& fields) override { fields.Required("panels", panels); }
    PanelDict panels;
};

class PopupKitTest : public AppTest {
protected:
    PopupKitTest() {
        for (const std::string name : {"Shop", "Alert"}) {
            // The doubled braces are fmt's escapes for single ones. Alert is the one popup written
            // with IsOverride true, and the first test relies on that.
            WriteContent(name + "-popup.json", fmt::format(R"({{"name": "{}", "components": {{"CanvasGroup": {{}},
                "MyLib.Popup": {{"_canvasGroup": ".", "IsOverride": {}}}}}}})",
                                                           name, name == "Alert"));
            WriteContent(name + ".json",
                         fmt::format(R"({{"type": "MyLib.PopupSO", "Name": "{0}", "Popup": "{0}-popup.json"}})", name));
        }
    }

    // The argument is spliced into a JSON array as it stands, so it must be a list of quoted file
    // names separated by commas.
    SharedUIManager& PlaceRegistry(const std::string& popups) {
        return Place(R"({"template": "templates/shared-ui.json",
                         "components": {"MyLib.SharedUIManager": {"_popups": [)" +
                     popups + "]}}}")
            .Require<SharedUIManager>();
    }
};

TEST_F(PopupKitTest, TheRegistryOpensOneAtATimeAndReusesItsCopy) {
    SharedUIManager& registry = PlaceRegistry(R"("Shop.json", "Alert.json")");
    EXPECT_FALSE(registry.OpenPopup("Unknown"));
    Popup* shop = registry.OpenPopup("Shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->GetObject().Parent(), &registry.GetObject());
    // Shop is already open, so asking for it again gives null. Alert still opens on top of it
    // because it is marked as an override.
    EXPECT_FALSE(registry.OpenPopup("Shop"));
    EXPECT_TRUE(registry.OpenPopup("Alert"));

    int closings = 0;
    shop->OnClose.Add(&owner, [&] { ++closings; });
    shop->Close();
    // Closing twice must raise OnClose once. The popup goes on running while it closes, and by 0.6
    // s it has stopped.
    shop->Close();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(shop->IsRunning());
    RunSeconds(0.6);
    EXPECT_FALSE(shop->IsRunning());

    // The closed copy is kept and shown again, so the pointer from the first opening stays good.
    EXPECT_EQ(registry.OpenPopup("Shop"), shop);
    EXPECT_TRUE(shop->IsRunning());
}

TEST_F(PopupKitTest, RegistrationStopsAtADuplicateName) {
    const SharedUIManager& registry = PlaceRegistry(R"("Shop.json", "Shop.json", "Alert.json")");
    // The second Shop stops the registration with one logged fault. The first Shop stays usable,
    // and Alert, listed after the repeat, is not reached.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Shop")));
    EXPECT_TRUE(registry.GetPopup("Shop"));
    EXPECT_FALSE(registry.GetPopup("Alert"));
}

TEST_F(PopupKitTest, ACopiedDictionaryShowsOneOfItsOwnPanelsAndHidesTheOthers) {
    Types::Register<PanelHolder>();
    WriteContent("panel.json", R"({"components": {"Canvas": {}, "CanvasGroup": {}, "MyLib.Panel": {}}})");
    const PanelDict& panels = Place(R"({"components": {")" + TypeName<PanelHolder>() + R"(": {"panels":
        {"dictionaryList": [{"Key": "a", "Value": "A"}, {"Key": "b", "Value": "B"}]}}},
        "children": [{"name": "A", "template": "panel.json"}, {"name": "B", "template": "panel.json"}]})")
                                  .Require<PanelHolder>()
                                  .panels;
    // An unknown key must return null before anything is hidden, so panel A is still enabled
    // afterwards.
    EXPECT_FALSE(panels.ActivePanel<Canvas>("unknown"));
    EXPECT_TRUE(Find<Canvas>("A").IsEnabled());

    // The keys are lower case and the objects upper case, so the lookup has to go through the
    // dictionary. Showing B hides A both by its canvas and by its alpha.
    EXPECT_EQ(panels.ActivePanel<Canvas>("b"), &Find<Canvas>("B"));
    EXPECT_FALSE(Find<Canvas>("A").IsEnabled());
    EXPECT_EQ(Find<CanvasGroup>("A").alpha, 0);

    std::string calledBack;
    // Panel a is hidden at this point and gets shown, which calls back. Panel b is already
    // showing, so its callback is not run.
    for (const char* name : {"a", "b"}) panels[name]->Show({&owner, [&] { calledBack += name; }});
    EXPECT_EQ(calledBack, "a");
}

TEST_F(PopupKitTest, StarsLightFromTheLeftAndTheBackgroundLiesJustBehind) {
    Place(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [{"name": "Menu"}, {"name": "Result",
        "components": {"CanvasGroup": {}, "MyLib.PlayPopup": {"_canvasGroup": ".", "disabledColor": "#000000",
            "leftStarImage": "L", "middleStarImage": "M", "rightStarImage": "R"}},
        "children": [{"name": "L", "components": {"Image": {}}}, {"name": "M", "components": {"Image": {}}},
                     {"name": "R", "components": {"Image": {}}}]}]})");
    auto& popup = Find<PlayPopup>("Result");
    popup.SetAchievedStars(2);
    // There are three stars, so 4 is out of range and must leave the earlier two lit: M stays
    // white and R keeps the disabled colour.
    popup.SetAchievedStars(4);
    EXPECT_EQ(Find<Image>("M").color, Color::White());
    EXPECT_EQ(Find<Image>("R").color, Color::Black());

    popup.AddBackground();
    RunSeconds(0.2);
    // Siblings with a higher index are drawn later, so the background must take the index just
    // before the popup's. Here it goes in between Menu and Result: Menu 0, background 1, Result 2.
    EXPECT_EQ(FindObject("PopupBackground").SiblingIndex() + 1, popup.GetObject().SiblingIndex());
    EXPECT_NEAR(Find<Image>("PopupBackground").Alpha(), 0.5, 0.01);
}

}  // namespace
