// Feeds each reader damaged copies of the real files. It may refuse one, naming the file; what it accepts, the game
// must survive using. VUNKEL_FUZZ=1-5000 in the environment runs those rounds instead of the first few.
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "app/Game.h"
#include "app/Installation.h"
#include "drawing/draw/DrawController.h"
#include "drawing/level/Level.h"
#include "drawing/paint/PaintController.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Content.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "framework/data/Base64.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "fuzz/Mutator.h"
#include "screens/flow/GameController.h"
#include "screens/flow/LevelController.h"
#include "screens/ingame/PopupColor.h"
#include "screens/ingame/PopupLevelComplete.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "screens/manager/UIManager.h"
#include "screens/menus/SceneSelectMode.h"
#include "screens/pens/ScreenSkin.h"
#include "sdk/local/ads/ConsentForm.h"
#include "services/ads/AdsManager.h"
#include "services/ads/native/AdEventData.h"
#include "services/ads/native/NativeBannerController.h"
#include "services/ads/native/NativeInterController.h"
#include "support/AppTest.h"

namespace {

using testing::HasSubstr;

// Ends a round that hangs. It is no measure of speed.
constexpr unsigned WatchdogSeconds = 120;

// Reads from the source folder and not through Content. A file that cannot be opened gives an
// empty string and no error.
std::string ReadSource(const std::string& path) {
    std::ifstream file(Installation::SourceFolder() / path);
    return {std::istreambuf_iterator<char>(file), {}};
}

class FuzzTest : public AppTest {
protected:
    // A round depends on nothing but its number. It answers whether its input was accepted.
    void Fuzz(int usualRounds, const std::function<bool(Mutator&)>& round) {
        // To repeat a single round, give its number twice, as in 7-7. Text that does not hold two
        // numbers fails the test before any round is run. The loop ends at the first failure, so
        // the last number printed is that of the round to repeat.
        int first = 1, last = usualRounds, accepted = 0;
        const char* range = std::getenv("VUNKEL_FUZZ");
        ASSERT_TRUE(!range || std::sscanf(range, "%d-%d", &first, &last) == 2) << "VUNKEL_FUZZ must read FIRST-LAST";
        for (int number = first; number <= last && !HasFailure(); ++number) {
            // A crash leaves no other trace of where it was.
            fmt::print(stderr, "round {}\n", number);
            // If the round does not come back in time, the signal ends the whole process. The
            // alarm(0) below cancels it before the next round.
            alarm(WatchdogSeconds);
            // The number is the seed, so a round is repeated exactly only if it draws from the
            // mutator in the same order. Adding or moving a draw changes what the old numbers
            // stand for.
            Mutator mutator(static_cast<std::uint64_t>(number));
            accepted += round(mutator);
            alarm(0);
        }
        fmt::print("{} of {} were accepted\n", accepted, last - first + 1);
    }

    // Only a ContentError counts as a refusal, and its message must contain the given text. Any
    // other exception passes through and fails the test.
    static bool Accepts(const std::string& file, const std::function<void()>& read) {
        try {
            read();
            return true;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            return false;
        }
    }

    void QuitForgivingFaults() {
        // Quitting may raise faults of its own on damaged content, so the faults are taken after
        // it and dropped. The app is gone afterwards, and a Relaunch must come before anything
        // uses it again.
        app->Quit();
        Log::TakeFaults();
        app.reset();
    }

    // As on a first launch.
    void StartAfresh(const std::string& services = "{}") {
        // The old app has to be gone before its folder is removed, or it could still save into it.
        // Records that a round wants loaded are written after this and before the scene opens.
        QuitForgivingFaults();
        std::filesystem::remove_all(DataDir());
        Relaunch(services);
    }

    void OpenScene(const std::string& name) {
        RunStartUpHooks();
        app->OpenScene(name);
        RunFrames(2);
    }

    // In long frames, which cover more of the game for the same work.
    void Play(double seconds) {
        constexpr double LongFrame = 0.1;
        // Any remainder costs a whole frame: 0.25 seconds run as three frames of 0.1. Drawing
        // happens once, after the last frame, and only builds the list.
        for (; seconds > 0; seconds -= LongFrame) app->RunFrame(LongFrame);
        Application::Draw(Painter().BeginList());
    }

    // Goes further than the drawing in Play, as Prepare also works on the list that was built.
    static void Rasterise() {
        Painter painter;
        Application::Draw(painter.BeginList());
        painter.Prepare();
    }

    // A damaged stroke may be miles long, so the areas are tried however far the drawing has come.
    void PlayLevel(Level& level) {
        const auto hold = [this](double seconds) {
            Press(Viewport::Area().Center());
            Play(seconds);
            Release();
        };
        RunFrames();
        // At most thirty presses of two seconds each, so a stroke that never ends costs a minute
        // of game time and not the whole round.
        for (int presses = 0; presses < 30 && !level.draw->IsAllDrawn(); ++presses) hold(2);
        Play(2);
        // Called directly, whether or not the drawing was completed. The colours below are
        // likewise set without choosing them in the popup.
        level.paint->StartGame();
        for (int area = 0; area < level.CountColorStep(); ++area) {
            UIManager::Instance().HidePopup<PopupColor>();
            level.paint->SetColor(Color::Black());
            hold(1.5);
            // Done at the last area, when each area has had its turn, and before NextStep leaves
            // it.
            if (area + 1 == level.CountColorStep()) Rasterise();
            level.paint->NextStep();
        }
    }

    void TapAbout(Mutator& mutator) {
        for (int taps = 0; taps < 6; ++taps) {
            Play(0.5);
            // Collected anew for each tap, since the one before may have opened, closed or
            // destroyed something. Hidden buttons are dropped, and when none is left the tap is
            // skipped, as there is nothing to pick from.
            std::vector<Button*> buttons = World::FindAll<Button>();
            std::erase_if(buttons, [](const Button* button) { return !Ui::IsVisible(button->GetObject()); });
            if (!buttons.empty()) Tap(Ui::ScreenRect(mutator.OneOf(buttons)->GetObject()).Center());
        }
        Rasterise();
    }

    static void StartTheme(ModeType theme) {
        UIManager::Instance().HideScreen<SceneSelectMode>();
        GameController::Instance().SelectMode(theme);
    }

    void WinALevel(ModeType theme) {
        StartTheme(theme);
        Play(0.2);
        // Declares the level won without playing it, then leaves time for what follows a win.
        LevelController::Instance().LevelComplete(true);
        Play(2.5);
    }
};

TEST_F(FuzzTest, SavedRecords) {
    OpenScene("Krellbin");
    WinALevel(ModeType::TOLVANE);
    DataManager::Instance().GetData<DataUser>()->AddCollection(ModeType::MIRRET, 1, nullptr);
    // The records come from real play, with a level won and an item collected, so that there is
    // something in them to damage.
    const std::map<std::string, std::string> sound{{"DataUser", Prefs().GetString("DataUser")},
                                                   {"DataLevel", Prefs().GetString("DataLevel")}};

    Fuzz(8, [&](Mutator& mutator) {
        const std::string key = mutator.Below(2) > 0 ? "DataUser" : "DataLevel";
        // Damage is done at one of two depths. JSON that is changed and encoded again still
        // decodes, so it reaches the parser and the checks on values. Changing the stored text
        // itself tries the decoding.
        const std::string damaged = mutator.Below(8) > 0
                                        ? Base64::Encode(mutator.MutateJson(Base64::Decode(sound.at(key))))
                                        : mutator.MutateBytes(sound.at(key));
        StartAfresh();
        for (const auto& [name, record] : sound) Prefs().SetString(name, name == key ? damaged : record);
        // The log may hold complaints of earlier rounds, so only an increase from here on counts
        // as a refusal.
        const int complaints = Logged("\"" + key + "\" is damaged");

        OpenScene("Krellbin");
        // Winning changes and saves the loaded records, and the popup and screens after it show
        // them, so odd values that were accepted get used.
        WinALevel(mutator.Below(2) > 0 ? ModeType::TOLVANE : ModeType::MIRRET);
        Find<PopupLevelComplete>("ScreenInGame").UpdateProgressPenReward();
        UIManager::Instance().ShowScreen<ScreenSkin>();
        UIManager::Instance().ShowScreen<ScreenSelectLevelPaint>();
        Play(0.2);

        // No fault is allowed in either case, since a refused record must leave a game that can be
        // played.
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        const bool isRefused = Logged("\"" + key + "\" is damaged") > complaints;
        // A refused record must be kept under the suffixed key exactly as it was stored.
        EXPECT_EQ(Prefs().GetString(key + DataManager::DamagedKeySuffix), isRefused ? damaged : "");
        return !isRefused;
    });
}

TEST_F(FuzzTest, LevelFiles) {
    const std::vector<std::string> files = Content::List("levels", ".svg");
    Fuzz(8, [&](Mutator& mutator) {
        // The first level, which is what the game opens.
        const std::string path = "levels/tolvane/01-pippo.svg";
        StartAfresh();
        // The damaged copy may come from any of the levels but always takes the place of the first
        // one, so that starting the theme plays it.
        WriteContent(path, mutator.MutateXml(ReadSource("content/" + mutator.OneOf(files))));
        // Read on its own first, so that a refusal ends the round before a scene is opened.
        if (!Accepts(path, [&] { Template(path).Root(); })) return false;

        OpenScene("Krellbin");
        StartTheme(ModeType::TOLVANE);
        PlayLevel(*LevelController::Instance().Level());
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        return true;
    });
}

TEST_F(FuzzTest, PictureFiles) {
    const std::vector<std::string> files = Content::List("pictures", ".svg");
    Fuzz(12, [&](Mutator& mutator) {
        // A name of its own, so no real picture is replaced. The pictures are only read here and
        // not shown in a scene.
        const std::string path = "pictures/damaged.svg";
        StartAfresh();
        WriteContent(path, mutator.MutateXml(ReadSource("content/" + mutator.OneOf(files))));
        return Accepts(path, [&] { Template(path).Root(); });
    });
}

TEST_F(FuzzTest, ScenesAndTemplates) {
    const std::array<std::string, 4> scenes{"Krellbin", "Pomvatte", "Home", "Loading"};
    const std::vector<std::string> templates = Content::List("templates", ".json");
    Fuzz(16, [&](Mutator& mutator) {
        std::string scene = mutator.OneOf(scenes), path = "scenes/" + scene + ".json";
        // Either the scene itself is damaged or one of the templates. In the second case a scene
        // is chosen to open the game with, and those under templates/beats/ go with Pomvatte.
        if (mutator.Below(3) > 0) {
            path = mutator.OneOf(templates);
            scene = path.starts_with("templates/beats/") ? "Pomvatte" : "Krellbin";
        }
        // Taken before the damaged copy replaces it. It is written back at the end of the round,
        // accepted or not, so that the next round meets only its own damage.
        const std::string sound = Content::ReadText(path);
        StartAfresh();
        WriteContent(path, mutator.MutateJson(sound));
        // The file that is named may be one that relies on the damaged one.
        const bool isAccepted = Accepts(".json: ", [&] { OpenScene(scene); });
        if (isAccepted) TapAbout(mutator);
        WriteContent(path, sound);
        return isAccepted;
    });
    // A file that reads well may still be wired wrongly, which its hooks report by throwing.
    QuitForgivingFaults();
}

TEST_F(FuzzTest, Skeletons) {
    const std::vector<std::string> files = Content::List("skeletons", ".json");
    Fuzz(24, [&](Mutator& mutator) {
        const std::string path = "skeletons/damaged.json";
        // A path and not a string, because its extension is exchanged below. The JSON has to be
        // read before that, as replace_extension changes the variable itself.
        std::filesystem::path source = mutator.OneOf(files);
        StartAfresh();
        WriteContent(path, mutator.MutateJson(Content::ReadText(source)));
        // The picture that goes with the skeleton is copied unharmed under the matching name.
        WriteContent("skeletons/damaged.svg", Content::ReadText(source.replace_extension(".svg")));
        if (!Accepts(path, [&] { Content::Load<SkeletonData>(path); })) return false;

        // No scene is opened in this test, so it needs a camera of its own.
        Place(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
        auto& skeleton = Object::Create("Figure").Add<Skeleton>();
        skeleton.SetData(Content::Load<SkeletonData>(path));
        // The names come from the damaged data that was accepted, and each animation runs for a
        // second, looping or not as the mutator decides.
        for (const SkeletonData::Animation& animation : skeleton.Data()->animations) {
            skeleton.SetAnimation(animation.name, mutator.Below(2) > 0);
            Play(1);
        }
        Rasterise();
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        return true;
    });
}

TEST_F(FuzzTest, ServicesFiles) {
    // Between them they hold every key, and each service both working and out of order.
    const std::array files{"examples/publisher.json", "examples/failing.json", "tests/scenarios/ads/organic.json",
                           "tests/content/every-service.json", "tests/content/every-service-out-of-order.json"};
    Fuzz(8, [&](Mutator& mutator) {
        const std::string damaged = mutator.MutateJson(ReadSource(mutator.OneOf(files)));
        // The services are read while the app starts, so the launch itself is what may be refused.
        if (!Accepts("services.json", [&] { StartAfresh(damaged); })) return false;

        OpenScene("Krellbin");
        // The form is there only with some of the files, and is answered with a yes when it is.
        if (Object* form = World::Find("ConsentForm")) form->Require<ConsentForm>().onAnswer(true);
        Play(8);
        WinALevel(ModeType::TOLVANE);
        AdsManager::Instance().ShowInterstitial(nullptr, "Fuzz", false);
        // Leaves a minute of game time, about 600 long frames, for whatever the services do later
        // on.
        Play(60);
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        return true;
    });
}

TEST_F(FuzzTest, AdEvents) {
    const std::array events{
        R"({"eventName": "PaidEvent", "valueMicros": 1500000, "currencyCode": "USD", "precisionType": 3})",
        R"({"eventName": "AdFailedToLoad", "errorCode": "3", "message": "no fill"})", R"({"eventName": "showAd"})"};
    // Started once for all the rounds, as an event needs no new launch.
    StartAfresh(R"({"platform": "android"})");
    OpenScene("Krellbin");
    Fuzz(400, [&](Mutator& mutator) {
        const std::string damaged = mutator.MutateJson(mutator.OneOf(events));
        // Both controllers get the same text, and a complaint from either makes the round a
        // refusal. A bad event is to be logged, so an exception here would fail the test.
        const int complaints = Logged("Failed to parse ad event JSON: ");
        NativeBannerController::Instance().OnAdEvent(damaged);
        NativeInterController::Instance().OnAdEvent(damaged);
        RunFrames();
        return Logged("Failed to parse ad event JSON: ") == complaints;
    });
}

}  // namespace
