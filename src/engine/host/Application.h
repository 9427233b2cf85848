#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/AppSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

class DrawList;

// All that a run is handed from outside, apart from time and input.
struct LaunchSettings {
    // Later folders are searched first.
    std::vector<std::filesystem::path> contentFolders;
    // Without one, nothing is written.
    std::filesystem::path dataDir;
    std::string version;
    Vec2 windowSize{540, 960};
    std::uint64_t seed = 0;
    LocalTime now;
    std::chrono::seconds utcOffset{0};
    // Also logs to the terminal.
    bool verbose = false;
};

// Where frames are shown: a window, or nowhere.
class Output {
public:
    virtual ~Output() = default;
    // Called when the frame is ready to be drawn, which `Application::Draw` does.
    virtual void ShowFrame() = 0;
};

// One run of the game, from launch to quit. It knows no clock and no window: its host hands it time and input.
class Application {
public:
    explicit Application(const LaunchSettings& settings);
    ~Application();

    // Opens the first scene at once. Throws `ContentError` when it cannot.
    void OpenScene(const std::string& name);
    void RunFrame(double realSeconds, Output* output = nullptr);
    // No frame runs during a pause; hand its length to the first frame afterwards. The components hear of the return
    // in that frame, when the clocks have caught up.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    // Ends every object and saves. The destructor does it for a host that has not.
    void Quit();

    static void Draw(DrawList& list);

private:
    AppSlots slots;
    bool isPaused = false, isWorldPaused = false;
};
