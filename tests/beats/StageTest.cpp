/*
 * Plays the character stage as a user would, dragging icons from the bar to slots and tapping, and
 * judges it mostly by ear. Listen renders sound and runs frames side by side, and LoopMix compares
 * what was heard with the loops that should be playing. The Countdown slider serves as the clock:
 * it runs down from 8 over a turn, and tests use it to stop just before or after a turn's end,
 * where waiting characters join.
 */
#include "beats/GameController.h"
#include "beats/bar/VunkelIcon.h"
#include "beats/stage/VunkelPosition.h"
#include "driver/LoopMix.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataManager.h"
#include "library/PrefManager.h"
#include "library/sound/SoundSO.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using VunkelBeats::EnumSoundType;

// Places in the bar.
constexpr int Puffo = 0, Hoplo = 4, Twinka = 5, Lumi = 6;

class StageTest : public ServicesTest {
protected:
    StageTest() {
        Launch();
        app->OpenScene("Pomvatte");
        RunFrames(2);
    }

    // These look things up in the world at each call, so they stay right after a test opens the
    // scene again or leaves it and comes back.
    static VunkelBeats::GameController& Controller() { return *VunkelBeats::GameController::Instance(); }
    static Object& Slot(int index) { return World::FindAll<VunkelBeats::VunkelPosition>().at(index)->GetObject(); }
    static Skeleton& Figure(int slot) { return Slot(slot).Find("Figure")->Require<Skeleton>(); }
    static float Countdown() { return Find<Slider>("Countdown").Value(); }
    static Vec2 Over(const Object& object) { return Ui::ScreenRect(object).Center(); }

    // Leaves the pointer pressed over the slot, so that a test can look at the hover or move on;
    // Release must follow before the next Press.
    void DragTo(int icon, int slot) {
        Press(Over(World::FindAll<VunkelBeats::VunkelIcon>().at(icon)->GetObject()));
        MoveTo(Over(Slot(slot)));
    }
    void Drop(int icon, int slot) {
        DragTo(icon, slot);
        Release();
    }

    // Plays with frames of these lengths in turn, at a sound card whose clock runs at `pace`.
    std::vector<std::int16_t> Listen(double seconds, std::vector<double> frames = {FrameSeconds}, double pace = 1) {
        std::vector<std::int16_t> heard;
        double elapsed = 0;
        // Whole frames are run, so the last may pass `seconds`; Listen(0.6, {0.6}) is a single
        // long frame.
        for (std::size_t i = 0; elapsed < seconds; ++i) {
            const double frame = frames[i % frames.size()];
            const std::size_t before = heard.size();
            elapsed += frame;
            // The size comes from the whole time so far, not from each frame, so rounding does not
            // add up. There are two samples for each moment, left and right: at a pace of 1.04, 20
            // frames of 0.05 s give 1.04 s of sound.
            heard.resize(2 * std::lround(elapsed * pace * Audio::SampleRate));
            Audio::Render(std::span(heard).subspan(before));
            // The frame runs after the sound is rendered, so what it starts can be heard only from
            // the next round on.
            app->RunFrame(frame);
        }
        return heard;
    }
};

TEST_F(StageTest, LoopsStayWholeAndTogetherHoweverTheFramesCome) {
    const struct {
        const char* name;
        std::vector<double> frames;
        double pace = 1;
        float timeScale = 1;
    } cases[] = {
        {"slow frames", {0.07, 0.031, 0.093}},
        {"stalls", {0.016, 0.016, 0.7, 0.016, 0.23, 0.016, 2.9, 0.016}},
        {"a stall of more than a turn", {0.016, 11.3, 0.016, 0.016}},
        {"a fast sound card", {0.05}, 1.04},
        {"a slow sound card", {0.05}, 0.96},
        {"no game time", {0.05}, 1, 0},
    };
    Drop(Hoplo, 0);
    Drop(Puffo, 1);
    Listen(1);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        LoopMix mix({"hoplo", "puffo"});
        Time::SetScale(test.timeScale);
        // 21 s takes in more than two turns of 8 s, so the loops must come round cleanly under
        // each run of frames.
        EXPECT_NO_THROW(mix.Compare(Listen(21, test.frames, test.pace)));
        Time::SetScale(1);

        // The countdown still ends with the music, and that is when a newcomer joins.
        Drop(Lumi, 2);
        // Stops 0.05 s before the turn ends: the newcomer must still be silent, and the first loop
        // near the end of its 8 s.
        EXPECT_NO_THROW(mix.Compare(Listen(Countdown() - 0.05)));
        EXPECT_NEAR(Controller().VunkelPositions().front()->PlayingLoop()->Position(), 7.9, 0.1);
        Listen(0.2);
        EXPECT_NO_THROW(LoopMix({"hoplo", "puffo", "lumi"}).Compare(Listen(1)));
        // Empties the newcomer's slot, so that the next case starts from the same two loops.
        Tap(Over(Slot(2)));
        Listen(0.1);
    }
}

TEST_F(StageTest, ACharacterWaitingToJoinComesInOnALateTurnInPhase) {
    const struct {
        const char* name;
        int playing, newcomer;
        std::vector<std::string> loops;
        // When the long frame comes, by the countdown, and how long it is.
        float countdown;
        double frame;
    } cases[] = {
        {"a long frame at a turn's end", Hoplo, Lumi, {"hoplo", "lumi"}, 0, 0.6},
        {"a stall over a turn's end", Hoplo, Lumi, {"hoplo", "lumi"}, 0, 2.5},
        {"a turn's end over a half-length drum", Puffo, Lumi, {"puffo", "lumi"}, 0, 0.6},
        {"a long frame at the half-turn", Hoplo, Puffo, {"hoplo", "puffo"}, 4, 0.6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Drop(test.playing, 0);
        Listen(1);
        Drop(test.newcomer, 1);
        // Stops about 0.1 s short of the chosen moment, so that the one long frame below spans it.
        // For a countdown of 4 read at 7, it listens for 2.9 s and leaves 4.1; a frame of 0.6 s
        // then lands at 3.5.
        Listen(Countdown() - test.countdown - 0.1);
        ASSERT_EQ(Controller().VunkelPositions().at(1)->PlayingLoop(), nullptr);
        Listen(test.frame, {test.frame});

        const AudioSource* joined = Controller().VunkelPositions().at(1)->PlayingLoop();
        ASSERT_NE(joined, nullptr);
        Listen(0.1);
        const double turnTime = Controller().PlayTimePerTurn() - Countdown();
        // The remainder drops whole rounds of the clip, so a loop shorter than the turn is judged
        // fairly: for a 4 s clip at 0.5 s, 4.5 s into the turn, the difference of -4 becomes 0.
        EXPECT_NEAR(std::remainder(joined->Position() - turnTime, joined->clip->Length()), 0, 0.1);
        EXPECT_NO_THROW(LoopMix(test.loops).Compare(Listen(2)));
        Tap(Middle("Reset"));
    }
}

TEST_F(StageTest, TheTurnWaitsWhileAnAdHoldsTheSound) {
    Drop(Hoplo, 0);
    Listen(3);
    Audio::SetPaused(true);
    Listen(7);
    Audio::SetPaused(false);
    // Of 8 s, only the 3 before the pause count. Had the turn run on through all 10, the countdown
    // would read about 6.
    EXPECT_NEAR(Countdown(), 5, 0.15);
    Listen(0.1);
    EXPECT_NO_THROW(LoopMix({"hoplo"}).Compare(Listen(10)));
}

TEST_F(StageTest, EmptyingTheStageCancelsAPendingStartAndOneClockRuns) {
    std::vector<EnumSoundType> signals;
    Controller().OnPlaySound.Add(&owner, [&](EnumSoundType type) { signals.push_back(type); });
    Drop(Hoplo, 0);
    // The reset comes before the first loop has started, so no signal may follow.
    Tap(Middle("Reset"));
    RunSeconds(1);
    EXPECT_THAT(signals, IsEmpty());

    Drop(Hoplo, 0);
    Drop(Lumi, 0);
    Listen(9);
    // One clock gives a signal at the start, at the half-turn and at the next turn within these 9
    // s. A second clock, left from the character that was replaced, would add more.
    EXPECT_THAT(signals, ElementsAre(EnumSoundType::None, EnumSoundType::Half, EnumSoundType::None));
    EXPECT_NO_THROW(LoopMix({"lumi"}).Compare(Listen(1)));

    Tap(Over(Slot(0)));
    EXPECT_EQ(Countdown(), 8);
    RunSeconds(9);
    EXPECT_THAT(signals, SizeIs(3));
}

TEST_F(StageTest, APauseHoldsTheCountdownAndASoloSurvivesIt) {
    Drop(Hoplo, 0);
    Drop(Twinka, 1);
    Listen(2);
    Tap(Over(*Slot(1).Find("Solo")));
    const float held = Countdown();
    Controller().PauseGame(true);
    Listen(0.1);
    // 9 s is longer than a turn, so a loop or a clock that still ran would show itself. The mix of
    // no loops stands for silence.
    EXPECT_NO_THROW(LoopMix({}).Compare(Listen(9)));
    EXPECT_EQ(Countdown(), held);

    Controller().PauseGame(false);
    Listen(0.1);
    EXPECT_NO_THROW(LoopMix({"twinka"}).Compare(Listen(2)));
}

TEST_F(StageTest, ASlotSleepsWakesDancesAndSleepsAgain) {
    EXPECT_TRUE(Controller().IsFirstTime());
    DragTo(Hoplo, 0);
    EXPECT_FALSE(Controller().IsFirstTime());
    EXPECT_EQ(Figure(0).AnimationName(), "awake");
    MoveTo(Over(Slot(1)));
    EXPECT_EQ(Figure(0).AnimationName(), "sleep");
    // The slot left behind does not stay asleep while the icon is still held: it goes back to idle
    // by itself.
    EXPECT_TRUE(RunUntil([] { return Figure(0).AnimationName() == "idle"; }));
    RunSeconds(5);
    EXPECT_EQ(Figure(1).AnimationName(), "awake");

    // The figure can take this speed only if loading hands out the shared object, so it is set
    // before Lumi is dropped.
    Content::Load<VunkelBeats::VunkelIconSO>("data/cast/lumi.json")->AnimScaleTime = 1.5f;
    // This drops Hoplo on slot 1, and Lumi then takes its place.
    Release();
    Drop(Lumi, 1);
    EXPECT_EQ(Figure(1).AnimationName(), "idle");
    RunSeconds(3);
    EXPECT_EQ(Figure(1).AnimationName(), "action_all");
    EXPECT_EQ(Figure(1).timeScale, 1.5f);

    Tap(Over(Slot(1)));
    EXPECT_EQ(Figure(1).AnimationName(), "replace");
    EXPECT_EQ(Figure(1).timeScale, 1);
    RunSeconds(1);
    EXPECT_EQ(Figure(1).AnimationName(), "sleep");
}

TEST_F(StageTest, TheLightFlaresOnTheBeatAndHoldsStillUntilTheNext) {
    Drop(Puffo, 0);
    ASSERT_TRUE(RunUntil([] { return Controller().IsPlaying(); }));
    const CanvasGroup& beam = Slot(0).Find("Beam")->Require<CanvasGroup>();
    std::vector<float> alphas;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        alphas.push_back(beam.alpha);
    }
    EXPECT_GT(std::ranges::max(alphas), 0.9f);
    EXPECT_EQ(std::ranges::min(alphas), 0.6f);
    std::size_t changes = 0;
    // Counts the frames at which the light changed. Two flares of 12 frames give about 24, while a
    // light that kept drifting between beats would come near 59.
    for (std::size_t i = 1; i < alphas.size(); ++i) changes += alphas[i] != alphas[i - 1];
    // Two flares of 0.2 s in the second.
    EXPECT_THAT(changes, AllOf(Ge(18u), Le(28u)));
}

TEST_F(StageTest, TheBarEndsInAPlaceholderForEachLockedCharacterAndOnlyTheFirstOpensTheLevels) {
    MyLib::PrefManager::SetBool("VunkelIconSO_Bumbi", true);
    // The fixture has already opened the scene, so it is opened again for the bar to be filled
    // with Bumbi unlocked.
    app->OpenScene("Pomvatte");
    RunFrames(2);
    std::vector<std::string> names;
    std::vector<bool> pluses;
    for (const auto& icon : World::FindAll<VunkelBeats::VunkelIcon>()) {
        names.push_back(icon->VunkelIconSO() ? icon->VunkelIconSO()->Name : "");
        pluses.push_back(icon->GetObject().Find("Plus")->IsActiveInTree());
    }
    EXPECT_THAT(
        names, ElementsAre("Puffo", "Klikko", "Dotti", "Okki", "Hoplo", "Twinka", "Lumi", "Wubo", "Bumbi", "", "", ""));
    EXPECT_THAT(pluses, ElementsAre(false, false, false, false, false, false, false, false, false, true, false, false));

    const auto placeholder = [](int index) {
        return Over(World::FindAll<VunkelBeats::VunkelIcon>().at(index)->GetObject());
    };
    const auto isGridShowing = [] { return World::FindAll<ScreenSelectLevelPaint>().at(0)->IsShowing(); };
    Tap(placeholder(10));
    EXPECT_FALSE(isGridShowing());
    // While a drag is under way, even the placeholder with the plus must ignore a tap;
    // UnSelectIcon ends the drag.
    Controller().OnVunkelDragged();
    Tap(placeholder(9));
    EXPECT_FALSE(isGridShowing());
    Controller().UnSelectIcon(nullptr);
    Tap(placeholder(9));
    EXPECT_TRUE(isGridShowing());
}

TEST_F(StageTest, TwentyRoundTripsLeaveNothingBehind) {
    const auto go = [this](Object& button, const std::string& scene) {
        Tap(Over(button));
        Listen(3);
        // A failed ASSERT leaves only this lambda, and the test goes on from the wrong scene.
        ASSERT_EQ(Scenes::ActiveName(), scene);
    };
    go(FindObject("Home"), "Home");
    go(FindObject("FirstCard"), "Krellbin");
    std::vector<std::size_t> objectCounts;
    for (int trip = 0; trip < 20; ++trip) {
        go(*FindObject("SceneSelectMode").Find("Home"), "Home");
        go(FindObject("SecondCard"), "Pomvatte");
        EXPECT_NO_THROW(LoopMix({}).Compare(Listen(0.2)));
        Drop(Hoplo, 0);
        Drop(Lumi, 1);
        Listen(0.2);
        EXPECT_NO_THROW(LoopMix({"hoplo", "lumi"}).Compare(Listen(0.2)));
        // Leaves with a solo on, on slot 0 and slot 1 by turns, so the next visit shows whether it
        // was carried over.
        Tap(Over(*Slot(trip % 2).Find("Solo")));
        go(FindObject("Home"), "Home");
        go(FindObject("FirstCard"), "Krellbin");
        // Counted in the same scene after each full trip, so the counts can be compared directly
        // and one object left over in a trip breaks the match.
        objectCounts.push_back(World::ObjectCount());
    }
    EXPECT_THAT(objectCounts, Each(objectCounts.front()));
    EXPECT_THAT(World::FindAll<AudioManager>(), SizeIs(1));
    EXPECT_THAT(World::FindAll<DataManager>(), SizeIs(1));
    EXPECT_THAT(World::FindAll<VunkelBeats::GameController>(), IsEmpty());
    EXPECT_EQ(Logged("Another instance") + Logged("No instance"), 0);
}

}  // namespace
