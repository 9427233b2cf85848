#include <fmt/core.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/rating/PanelRating.h"
#include "support/ServicesTest.h"

namespace {

class PanelRatingTest : public ServicesTest {
protected:
    PanelRatingTest() {
        Launch(R"({"remote_config": {"level_show_rate": 3}, "review": {"result": "launch_error"}})");
        std::string children = R"({"name": "Stars"}, {"name": "Thanks"})";
        for (const char* name : {"A", "B", "C", "D", "E", "Rate", "Later", "Never"}) {
            children += fmt::format(R"(, {{"name": "{}", "template": "templates/services/star.json"}})", name);
        }
        panel = Place(R"({"active": false, "components": {"PanelRating": {
            "_step1": "Stars", "_step2": "Thanks", "_btnArray": ["A", "B", "C", "D", "E"],
            "_goldStar": "art/ui/star-full.svg", "_silverStar": "art/ui/star-empty.svg", "_btnRate": "Rate",
            "_btnLater": "Later", "_btnNever": "Never", "_btnNoThanks": "Never", "_btnGiveFeedback": "Never"}},
            "children": [)" +
                      children + "]}")
                    .Require<PanelRating>();
    }

    bool IsShown() const { return panel->GetObject().IsActiveSelf(); }
    static void Click(std::string_view name) { Find<Button>(name).onClick.Raise(); }
    static bool IsGold(std::string_view name) { return Find<Image>(name).sprite->FileName() == "star-full"; }

    Ref<PanelRating> panel;
};

}  // namespace

TEST_F(PanelRatingTest, IsOfferedFromTheRemoteLevelOnUntilRefused) {
    EXPECT_FALSE(panel->ShowIfSatisfiedCondition(2, true) || PanelRating::IsCallShowRate());
    EXPECT_TRUE(panel->ShowIfSatisfiedCondition(3, false) && PanelRating::IsCallShowRate());
    EXPECT_FALSE(IsShown());

    for (const char* button : {"Later", "Never"}) {
        EXPECT_TRUE(panel->ShowIfSatisfiedCondition(true) && IsShown());
        Click(button);
    }
    EXPECT_FALSE(panel->ShowIfSatisfiedCondition(true) || IsShown());
}

TEST_F(PanelRatingTest, StarsLightOneByOneAndFewLeadToFeedback) {
    panel->Show();
    Click("C");
    RunSeconds(0.15);
    EXPECT_TRUE(IsGold("B"));
    EXPECT_FALSE(IsGold("C") || Find<Button>("Rate").interactable);
    RunSeconds(0.2);
    EXPECT_TRUE(IsGold("C") && Find<Button>("Rate").interactable);
    EXPECT_FALSE(IsGold("D"));

    Click("Rate");
    EXPECT_TRUE(World::Find("Thanks") && PanelRating::IsRated());
}

TEST_F(PanelRatingTest, TheFifthStarReviewsAtOnceAndThenHides) {
    panel->Show();
    Click("E");
    RunSeconds(1.35);
    EXPECT_EQ(Logged("market://details?id=com.vunkel.game"), 1);
    EXPECT_TRUE(IsShown() && PanelRating::IsRated());
    RunSeconds(0.1);
    EXPECT_FALSE(IsShown());
}
