/*
 * Drives the real drawing scene from choosing a theme through painting, winning, the level grid
 * and the settings. The fixture runs the start-up hooks, loads the scene and reaches its
 * controllers through their singletons; tests that relaunch the app must open the scene again.
 * Much of the flow is timed, so checks often come in pairs, just before and just after a change is
 * due. Progress is read from the live data record, and a few tests edit that record or a loaded
 * asset to reach a state quickly.
 */
#include <fmt/core.h>

#include "app/Game.h"
#include "drawing/level/Level.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Viewport.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/CustomerAsset.h"
#include "framework/data/DataLevel.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/flow/LevelController.h"
#include "screens/ingame/ItemColor.h"
#include "screens/ingame/PopupColor.h"
#include "screens/ingame/PopupLevelComplete.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/levels/ItemSelectLevelPaint.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "screens/manager/UIManager.h"
#include "screens/menus/PopupSetting.h"
#include "screens/menus/SceneSelectMode.h"
#include "screens/pens/ScreenNewPen.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RateManager.h"
#include "support/AppTest.h"

namespace {

// The real drawing scene, at the theme picker.
class DrawingSceneTest : public AppTest {
protected:
    DrawingSceneTest() { OpenScene(); }

    void OpenScene() {
        // The hooks run before the scene is loaded, and the three frames let its objects start
        // before a test touches them.
        RunStartUpHooks();
        Scenes::Load("Krellbin");
        RunFrames(3);
    }

    static GameController& Game() { return GameController::Instance(); }
    static LevelController& Levels() { return LevelController::Instance(); }
    static UIManager& Ui() { return UIManager::Instance(); }
    // This is the live record and not a copy, so assigning to it changes the progress that the
    // game sees. It is looked up anew on every call, which keeps it right after a relaunch.
    static LevelSave& Progress() { return *DataManager::Instance().GetData<DataLevel>()->GetDataByMode(Theme); }
    // Searches below a named parent, since short names such as "Title" or "Next" are not sure to
    // be unique in the scene.
    static Object& Below(std::string_view parent, std::string_view name) { return *Ref(FindObject(parent).Find(name)); }
    static std::string Label(std::string_view parent, std::string_view name) {
        return Below(parent, name).Require<Text>().GetText();
    }

    void Win() {
        // The completion goes on over time. The 2.1 s let it credit the level and show its panel,
        // unless the rating prompt holds it back.
        Levels().LevelComplete(true);
        RunSeconds(2.1);
    }

    static constexpr ModeType Theme = ModeType::TOLVANE;
};

TEST(AccuracyTest, EndsAtTheShareRoundedUpAndNeverAbove100) {
    // Shares round up, so 1 of 3 is 33.3 and gives 34, while exact shares such as 3 of 10 stay as
    // they are. More correct answers than steps stop at 100, and 0 of 0 counts as 100 instead of
    // dividing by zero.
    const struct {
        int correct, steps, percent;
    } cases[] = {{0, 3, 0}, {1, 3, 34}, {3, 5, 60}, {3, 10, 30}, {3, 3, 100}, {5, 3, 100}, {0, 0, 100}};
    for (const auto& [correct, steps, percent] : cases) {
        EXPECT_EQ(PopupLevelComplete::AccuracyPercent(PopupLevelComplete::Accuracy(correct, steps)), percent)
            << correct << " of " << steps;
    }
}

TEST_F(DrawingSceneTest, AFinishedThemeStartsAgainAtItsFirstLevel) {
    Game().SelectMode(Theme);
    const int count = Game().LevelContainer.GetTotalLevel();
    // Level indices run from 0 to count - 1, so an index equal to count means that the theme is
    // finished. The mode is selected once before this because the container must hold the theme's
    // levels to be counted.
    Progress().indexLevel = count;

    Game().SelectMode(Theme);
    EXPECT_EQ(Label("Review", "Title"), "Level 1");
    Win();
    // Winning the replayed first level must not push the index past count. It does unlock the next
    // level, hence 0 and 1.
    EXPECT_EQ(Progress().indexLevel, count);
    EXPECT_EQ(Progress().indexLevelsUnlocked, std::vector({0, 1}));
}

TEST_F(DrawingSceneTest, ALevelIsInTheSaveFileBeforeItsPanelCanBeDrawn) {
    Game().SelectMode(Theme);
    RunFrames();

    Game().UpdateData();

    // The file is opened separately, with no frame run since the update, so the value must have
    // been written by UpdateData itself and not by a later save.
    SaveDatabase file(DataDir() / "save.db", SaveDatabase::Access::Read);
    EXPECT_EQ(file.ReadTable("prefs")["DataLevel"], StoredValue(Prefs().GetString("DataLevel")));
    EXPECT_EQ(Progress().indexLevel, 1);
}

TEST_F(DrawingSceneTest, TheInGameScreenShowsWithoutALevel) {
    EXPECT_TRUE(Ui().ShowScreen<ScreenInGame>()->IsShowing());
    // No theme has been chosen yet, so the screen has to cope with a null level while it is shown.
    EXPECT_FALSE(Levels().Level());
}

TEST_F(DrawingSceneTest, TheRatingPromptHoldsBackTheCreditAndThePanel) {
    // The prompt depends on all of these values together: the media source is in the listed ones,
    // the filter is on, and the rate allows it from the first level.
    Relaunch(R"({"conversion_data": {"media_source": "campaign"}, "remote_config": {
        "MEDIA_SOURCE_NON_ORGANIC": ["campaign"], "rating_filter_on_off": true, "level_show_rate": 1}})");
    OpenScene();
    RunSeconds(5);
    Game().SelectMode(Theme);
    Win();
    // The remaining checks make no sense without the prompt, so the test ends here if it is not
    // showing.
    ASSERT_TRUE(Trelk::Rate::RateManager::I().IsShow());
    EXPECT_EQ(Progress().indexLevel, 0);

    // Closing the prompt lets the held completion go on. Within half a second the level is
    // credited and Next can be pressed.
    Trelk::Rate::RateManager::I().HidePopup();
    RunSeconds(0.5);
    EXPECT_EQ(Progress().indexLevel, 1);
    EXPECT_TRUE(Below("PopupLevelComplete", "Next").Require<Button>().IsInteractable());
}

TEST_F(DrawingSceneTest, NextSkipsThePenScreenOnceNoPenIsLeftToEarn) {
    while (!Screens::User().IsAllSkinPlayToEarnUnlock()) Screens::User().UpdateData();
    Game().SelectMode(Theme);
    Win();
    Below("PopupLevelComplete", "Next").Require<Button>().onClick.Raise();
    EXPECT_FALSE(Ui().GetScreen<ScreenNewPen>()->IsShowing());
    // The next level is loaded between 3.3 and 3.7 s after the press, so the index is checked on
    // both sides of that span.
    RunSeconds(3.3);
    EXPECT_EQ(Levels().CurIndexLevelContent(), 0);
    RunSeconds(0.4);
    EXPECT_EQ(Levels().CurIndexLevelContent(), 1);
}

TEST_F(DrawingSceneTest, ThePraiseFollowsTheEndingSoundAndComesAtOnceWithoutOne) {
    // Counts the playing sources whose clip is a praise, whichever clip was picked and whichever
    // object plays it.
    const auto praises = [] {
        return std::ranges::count_if(World::FindAll<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->clip->FileName().starts_with("praise");
        });
    };
    Game().SelectMode(Theme);
    PopupLevelComplete& panel = Find<PopupLevelComplete>("PopupLevelComplete");
    const AssetRef<AudioClip> ending = Levels().CurrentLevelContent()->sound;
    panel.OnShow(ending);
    // The praise starts between 0.1 and 0.25 s after the ending sound is over, not right on its
    // last sample.
    RunSeconds(ending->Length() + 0.1);
    EXPECT_EQ(praises(), 0);
    RunSeconds(0.15);
    EXPECT_EQ(praises(), 1);
    panel.OnShow(nullptr);
    // With no ending sound there is nothing to wait for. The first praise is still playing, so the
    // count goes to 2.
    EXPECT_EQ(praises(), 2);
}

TEST_F(DrawingSceneTest, EmojisFlyOnlyWhileThePanelShowsAndAllGoBackToThePool) {
    // Emojis in flight are children of the two spawn points, so counting the children tells how
    // many have not gone back yet.
    const auto inFlight = [] { return FindObject("LeftSpawn").ChildCount() + FindObject("RightSpawn").ChildCount(); };
    Game().SelectMode(Theme);
    PopupLevelComplete& panel = Find<PopupLevelComplete>("PopupLevelComplete");
    // Hiding the panel after 0.9 s comes before the first throw, and the 2 s that follow show that
    // none comes late. After 1.7 s two are out, and they are left to finish their flight although
    // the panel is hidden.
    for (const auto& [secondsShown, thrown] : {std::pair(0.9, 0u), std::pair(1.7, 2u)}) {
        panel.OnShow(nullptr);
        RunSeconds(secondsShown);
        panel.OnHide();
        RunSeconds(2);
        EXPECT_EQ(inFlight(), thrown);
    }
    RunSeconds(3);
    EXPECT_EQ(inFlight(), 0u);
}

TEST_F(DrawingSceneTest, ThePenBarEndsAtItsPercentageWhateverTheRounding) {
    ScreenNewPen& screen = *Ui().GetScreen<ScreenNewPen>();
    // Every step of ten is tried because fractions such as 0.7 have no exact binary form. A fill
    // that ended a hair below and was then truncated would show 69% for 70%.
    for (int before = 0; before < 100; before += 10) {
        screen.DoFillProgress(before, before + 10);
        RunSeconds(0.3);
        // At 0.3 s the label still shows the old value; by 2.9 s the fill must have ended.
        EXPECT_EQ(Label("ScreenNewPen", "Percent"), Screens::PercentText(before));
        RunSeconds(2.6);
        EXPECT_EQ(Label("ScreenNewPen", "Percent"), Screens::PercentText(before + 10));
    }
}

TEST_F(DrawingSceneTest, TheGridScrollsToTheLevelAndHidesTheCellsThatAShorterThemeLeaves) {
    const auto scrollAt = [](int level) {
        // The level is loaded before the grid is shown, because showing it is what scrolls to the
        // current level. The position is 1 at the top of the list and 0 at the bottom.
        Game().LoadLevel(level);
        Ui().ShowScreen<ScreenSelectLevelPaint>();
        return Find<ScrollView>("ScreenSelectLevelPaint").NormalizedPosition();
    };
    Game().SelectMode(Theme);
    EXPECT_GT(scrollAt(0), 0.95f);
    EXPECT_NEAR(scrollAt(Game().LevelContainer.GetTotalLevel() - 1), 0, 0.001f);

    Game().SwapMode();
    // Cutting the loaded asset to four levels makes the other theme shorter than the one shown
    // before it. The rows then fit without scrolling, so even the last level gives 1, and the
    // cells left over must not be found.
    Game().LevelContainer.LevelAsset->levelsList.resize(4);
    EXPECT_EQ(scrollAt(3), 1);
    EXPECT_EQ(World::FindAll<ItemSelectLevelPaint>().size(), 4u);
}

TEST_F(DrawingSceneTest, WhilePaintingThePenIsHeldBetweenTheRowsOfButtons) {
    Game().SelectMode(Theme);
    // The shapes run from tall and narrow to 3:4, since the room between the rows of buttons
    // depends on the window's proportions.
    for (const Vec2 window : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Viewport::SetWindowSize(window);
        RunSeconds(1);
        // A pen pushed over a button is hard to bring back, with the finger a long way from it.
        const float lowest = Ui::ScreenRect(FindObject("PaintMin")).min.y;
        // Screen y grows downwards. The lower limit must therefore have a smaller y than the top
        // of the buttons beneath it, and the upper limit a larger y than the bottom of those
        // above.
        const float highest = Ui::ScreenRect(FindObject("PaintMax")).min.y;
        for (const char* below : {"Undo", "Pens"}) EXPECT_LT(lowest, Ui::ScreenRect(FindObject(below)).min.y) << below;
        for (const char* above : {"Bubble", "Settings"}) {
            EXPECT_GT(highest, Ui::ScreenRect(FindObject(above)).max.y) << above;
        }
    }
}

TEST_F(DrawingSceneTest, ALevelWithoutANameGoesByItsNumberAndItsCustomersSentence) {
    const LevelContent& second = GameController::ContainerOf(Theme).LevelAsset->GetLevelContent(1);
    // The name is cleared in the loaded asset before the theme is chosen, so both the review and
    // the grid meet a level without one.
    second.level.Require<Level>().Name.clear();
    Game().SelectMode(Theme);
    Game().LoadLevel(1);
    const std::vector<std::string>& sentences = DataManager::Instance().GetAsset<CustomerAsset>()->sentencesOrder;
    EXPECT_THAT(sentences, testing::Contains(Label("Review", "Sentence")));

    const Object& cell = Ui().ShowScreen<ScreenSelectLevelPaint>()->ListCells().at(1)->GetObject();
    // The grid counts from one and pads to two digits, so index 1 reads "Level 02".
    EXPECT_EQ(cell.Find("Name")->Require<Text>().GetText(), "Level 02");
}

TEST_F(DrawingSceneTest, TheHandPointsAtTheRightColourSoonOnceAndThenOnlyAfterAWhile) {
    Color chosen;
    // The 1 is the index of the right colour, which makes black the answer between two wrong
    // whites.
    const ColorContent palette{1, {Color::White(), Color::Black(), Color::White()}};
    PopupColor& popup = Ui().GetPopup<PopupColor>()->SetDataColors(palette, {&owner, [&](Color c) { chosen = c; }});
    const Object& hand = *popup.GetObject().Find("Hand");
    // The hand is due at about 0.8 s on the first showing and at about 8.8 s on the next. It is
    // checked 0.1 s before and 0.1 s after.
    for (const double delay : {0.8, 8.8}) {
        popup.OnShow();
        RunSeconds(delay - 0.1);
        EXPECT_FALSE(hand.IsActiveSelf());
        RunSeconds(0.2);
        EXPECT_TRUE(hand.IsActiveSelf());

        ItemColor& right = *World::FindAll<ItemColor>().at(1);
        EXPECT_LT(glm::distance(hand.Position(), right.GetObject().Position()), 0.01f);
        // Pressing the right colour reports it to the callback and counts as a correct choice, so
        // two rounds bring the count to 2.
        right.OnBtnColorHandle();
    }
    EXPECT_EQ(chosen, Color::Black());
    EXPECT_EQ(Levels().correctColorSelected, 2);
}

TEST_F(DrawingSceneTest, AnEmoteFloatsOnTheInGameScreenAndThenGoes) {
    Game().SelectMode(Theme);
    ScreenInGame& screen = *Ui().GetScreen<ScreenInGame>();
    screen.SpawnEmote(Vec3(0));
    RunSeconds(0.5);
    // Held by Ref because the word is destroyed during the test; after 1.1 s in all it must be
    // gone.
    const Ref<Object> word = Below("ScreenInGame", "Word");
    EXPECT_EQ(word->Parent()->Parent(), &screen.GetObject());
    EXPECT_TRUE(word->Require<Image>().sprite);
    // Placing the emote below the screen must not change its size, so its world scale has to match
    // the screen's.
    EXPECT_FLOAT_EQ(word->WorldScale().y, screen.GetObject().WorldScale().y);
    RunSeconds(0.6);
    EXPECT_FALSE(word);
}

TEST_F(DrawingSceneTest, TheMenuMusicWaitsForTheEndOfTheSceneChange) {
    EXPECT_FALSE(AudioManager::Instance().GetCurrentMusicClip());
    // The scene was loaded directly, without a transition that would raise this channel, so the
    // test raises it by hand.
    Content::Load<MyLib::VoidEventChannelSO>("data/channels/loading-done.json")->RaiseEvent();
    EXPECT_EQ(AudioManager::Instance().GetCurrentMusicClip()->FileName(), "menu");
}

TEST_F(DrawingSceneTest, ASwitchReachesTheMixerAtOnceAndAtTheNextLaunch) {
    const auto level = [](const char* group) { return Content::Load<AudioMixer>("data/mixer.json")->Decibels(group); };
    Ui().ShowPopup<PopupSetting>()->OnMusicButtonClicked();
    // At -80 decibels the group is silent, while 0 leaves the level as recorded.
    EXPECT_EQ(level("Music"), -80);

    // The relaunch shows that the setting was saved and is applied to the mixer at start-up, with
    // the sound group untouched. The switch in the popup must then agree with it.
    Relaunch();
    OpenScene();
    EXPECT_EQ(level("Music"), -80);
    EXPECT_EQ(level("Sound"), 0);
    Ui().ShowPopup<PopupSetting>();
    EXPECT_EQ(Below("PopupSetting", "Music").Find("Switch")->Require<Image>().sprite->FileName(), "switch-off");
}

TEST_F(DrawingSceneTest, TheSettingsLeaveTheMrecUpOnlyOverAScreenListedForIt) {
    std::string scene = Content::ReadText("scenes/Krellbin.json");
    const std::string popup = R"({"template": "templates/screens/settings-popup.json")";
    const std::string listing =
        R"(, "components": {"PopupSetting": {"_screensActiveMRec": ["ScreenSelectLevelPaint"]}})";
    const std::size_t popupAt = scene.find(popup);
    // Inserting at npos would throw, so a change in how the scene file writes this popup ends the
    // test here with a clear failure.
    ASSERT_NE(popupAt, std::string::npos);
    for (const bool isGridListed : {false, true}) {
        SCOPED_TRACE(isGridListed ? "the grid listed" : "none listed");
        // The list is inserted on the second round alone, and before the relaunch, so the scene
        // opened afterwards reads the patched file.
        if (isGridListed) WriteContent("scenes/Krellbin.json", scene.insert(popupAt + popup.size(), listing));
        Relaunch(R"({"remote_config": {"mrec_ad_on_off": true}})");
        OpenScene();
        Game().SelectMode(Theme);
        Ui().ShowScreen<ScreenSelectLevelPaint>();
        AdsManager::Instance().ShowMRecAboveBanner();
        const Ref<PopupSetting> settings = Ui().ShowPopup<PopupSetting>();
        settings->OnHide();
        // The popup opens and closes over the grid in both rounds. The ad stays up in the round
        // where the grid is in the popup's list, and is gone in the other.
        EXPECT_EQ(AdsManager::Instance().IsMrecShow(), isGridListed);
        EXPECT_FALSE(settings->GetObject().IsActiveSelf());
    }
}

}  // namespace
