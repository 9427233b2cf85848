#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/host/Application.h"
#include "engine/storage/TemporaryFolder.h"

// A running application with the game's types and content, an empty scene and a fresh data folder. It also knows the
// types of the code that the game leaves out, unless `withSpareTypes` is false at the next `Relaunch`.
// The test fails on an exception that the engine caught, or a set-up fault, that it does not take with
// `Log::TakeFaults`.
class AppTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    AppTest();
    ~AppTest() override;

    // Quits and launches again on the same data folder, with this text as the services file.
    void Relaunch(const std::string& services = "{}");

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False when a minute of frames has not made it true.
    bool RunUntil(const std::function<bool()>& condition);

    // Each of these takes screen pixels, and runs a frame for each change.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);

    // A content file for this test alone; it hides the game's of the same path.
    void WriteContent(const std::string& path, const std::string& text);
    // Puts an object into the scene from the JSON of a template.
    Object& Place(const std::string& json);
    // The first T at or below the active object of that name.
    template <class T>
    static T& Find(std::string_view name) {
        return *Ref<T>(FindObject(name).GetAllInChildren<T>().at(0));
    }
    static Object& FindObject(std::string_view name);

    // How many lines of the log contain the text.
    int Logged(std::string_view text) const;
    std::filesystem::path DataDir() const { return folder.Path() / "data"; }

    // For the next `Relaunch`.
    LaunchSettings settings;
    bool withSpareTypes = true;
    std::unique_ptr<Application> app;
    // Owns the test's own listeners.
    Entity owner;

private:
    void Quit();

    TemporaryFolder folder;
    std::vector<std::string> log;
    int placedCount = 0;
};
