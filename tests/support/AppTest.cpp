/*
 * Gives each test an application of its own and drives it frame by frame. The constructor fills
 * `settings` and calls `Relaunch`, which quits the application before it, writes the services file
 * and builds the next on the same folder. Pointer helpers queue an event and then run the frame
 * that delivers it. Log lines gather in `log` for the whole test, across launches.
 */
#include "support/AppTest.h"

#include <fmt/core.h>

#include <fstream>

#include "app/Game.h"
#include "app/Installation.h"
#include "engine/assets/Template.h"
#include "engine/core/Pointer.h"
#include "engine/core/World.h"
#include "screens/spare/SpareTypes.h"

namespace fs = std::filesystem;

AppTest::AppTest() {
    const fs::path source = Installation::SourceFolder();
    settings.contentFolders = {source / "content", source / "tests/content", folder.Path() / "content"};
    settings.dataDir = DataDir();
    settings.version = "1.0.0";
    settings.now = *Calendar::Parse("2027-03-10T14:37:00");
    Relaunch();
}

AppTest::~AppTest() { Quit(); }

void AppTest::Quit() {
    // The constructor's own `Relaunch` comes here before there is an application.
    if (!app) return;
    app->Quit();
    // Asked after the application has quit, so that faults raised while quitting count too.
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    app.reset();
}

void AppTest::Relaunch(const std::string& services) {
    Quit();
    std::ofstream(folder.Path() / "services.json") << services;
    app = std::make_unique<Application>(settings);
    Log::AddSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    SetUpGame(folder.Path() / "services.json");
    if (withSpareTypes) RegisterSpareTypes();
}

void AppTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app->RunFrame(FrameSeconds);
}

// Rounded, because the quotient may fall just short of a whole number: 0.5 s must give 30 frames,
// not 29.
void AppTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

bool AppTest::RunUntil(const std::function<bool()>& condition) {
    // The condition is asked before each frame, so one that already holds costs no frame.
    for (double waited = 0; waited < 60 && !condition(); waited += FrameSeconds) RunFrames();
    return condition();
}

void AppTest::Press(Vec2 position) {
    AppSlot<Pointer>().QueuePress(position);
    RunFrames();
}

void AppTest::MoveTo(Vec2 position) {
    AppSlot<Pointer>().QueueMove(position);
    RunFrames();
}

void AppTest::Release() {
    AppSlot<Pointer>().QueueRelease(Pointer::Position());
    RunFrames();
}

void AppTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

void AppTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path file = folder.Path() / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

Object& AppTest::Place(const std::string& json) {
    // A new name each time, so that no earlier template's file is overwritten.
    const std::string path = fmt::format("placed-{}.json", ++placedCount);
    WriteContent(path, json);
    return Instantiate(Template(path));
}

Object& AppTest::FindObject(std::string_view name) { return *Ref<Object>(World::Find(name)); }

int AppTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const auto& line) { return line.find(text) != line.npos; }));
}
