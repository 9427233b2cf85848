#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Painted.h"
#include "Stats.h"
#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/render/Painter.h"

// The whole real game on a simulated clock. Whatever goes wrong in it is thrown.
class Session final : private Output {
public:
    static constexpr int FramesPerSecond = 60;
    // How long a script waits for anything.
    static constexpr double Patience = 60;

    struct Settings {
        LaunchSettings launch;
        std::filesystem::path servicesFile;
        std::string scene;
        // Otherwise only frames that a screenshot asks for are drawn.
        bool drawsEveryFrame = true;
    };

    explicit Session(Settings settings);
    ~Session() override;

    // During a pause these let real time pass, and run no frame.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Throws, saying what it waited for, when its patience runs out.
    void RunUntil(const std::string& what, const std::function<bool()>& condition);

    // The pointer, in screen pixels. Each runs the frames that it takes.
    void Press(Vec2 position);
    // In a straight line over some frames, as a hand would. It stops after a frame at whose end `stop` holds.
    void MoveTo(Vec2 position, int frames = 8, const std::function<bool()>& stop = {});
    void Release();
    void Tap(Vec2 position);
    void TurnWheel(float notches);

    void SetPaused(bool paused) { app->SetPaused(paused); }
    void SetOnline(bool online);
    void Relaunch();

    void SaveScreenshot(const std::filesystem::path& file);
    // Runs for so long, and answers with the mixed sound as interleaved stereo.
    std::vector<std::int16_t> Listen(double seconds);
    // The next exception that the engine catches must contain this text, and does not end the run.
    void AnnounceFault(std::string text) { announcedFaults.push_back(std::move(text)); }
    // Quits the game. Throws if that goes wrong, or an announced exception never came.
    void Finish();

    const std::filesystem::path& DataDir() const { return settings.launch.dataDir; }
    std::uint64_t Seed() const { return settings.launch.seed; }

    Stats stats;
    // In the order in which the solver found them confirmable.
    std::vector<PaintedArea> paintedAreas;

private:
    void Launch();
    void Quit();
    void RunFrame(std::span<std::int16_t> sound = {});
    void ShowFrame() override;
    void OpenPainter();
    bool Paint();
    void CheckFaults();

    Settings settings;
    std::optional<Window> window;
    std::optional<Application> app;
    std::optional<Painter> painter;
    bool isOnline = true;
    double pausedSeconds = 0;
    double drawMs = 0;
    std::vector<std::string> announcedFaults;
};
