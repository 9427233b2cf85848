#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/render/Painter.h"

union SDL_Event;

// Runs an application in a real window, on the machine's clock, pointer and sound card.
class WindowHost final : private Output {
public:
    // Makes the application for a window of about this size, and opens its first scene.
    using Launcher = std::function<std::unique_ptr<Application>(Vec2 windowSize)>;

    // Without a size the window fits the display. `launch` runs on another thread while the window opens.
    WindowHost(const std::string& title, std::optional<Vec2> size, const Launcher& launch);
    // Until the window is closed, a signal asks for the end or the game does. `afterFirstFrame` loads what the first
    // frame does not show, once that is on the screen.
    void Run(std::function<void()> afterFirstFrame);

private:
    using SteadyClock = std::chrono::steady_clock;

    void ShowFrame() override;
    void SaveScreenshot(const std::filesystem::path& file);
    void WaitForNextFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ReadMachine();

    std::optional<Window> window;
    std::unique_ptr<Application> app;
    Painter painter;
    SteadyClock::time_point nextFrame, nextMachineReading;
    std::vector<std::pair<std::int64_t, Vec2>> fingers;
};
