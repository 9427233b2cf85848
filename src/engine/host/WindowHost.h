#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/host/Application.h"
#include "engine/host/Rumble.h"
#include "engine/host/Window.h"
#include "engine/render/Painter.h"

union SDL_Event;

// Runs an application in a real window, on the machine's clock, pointer and sound card.
class WindowHost final : private Output {
public:
    WindowHost(Application& app, Window& window);
    // Until the window is closed, a signal asks for the end or the game does.
    void Run();

private:
    using SteadyClock = std::chrono::steady_clock;

    void ShowFrame() override;
    void SaveScreenshot(const std::filesystem::path& file);
    void WaitForNextFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ReadMachine();

    Application& app;
    Window& window;
    Painter painter;
    Rumble rumble;
    SteadyClock::time_point nextFrame, nextMachineReading;
    std::vector<std::pair<std::int64_t, Vec2>> fingers;
};
