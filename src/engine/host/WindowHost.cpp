#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <future>
#include <thread>

#include "engine/assets/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Pointer.h"
#include "engine/core/Viewport.h"
#include "engine/core/Workers.h"
#include "engine/host/Machine.h"
#include "engine/host/MachineClock.h"
#include "engine/host/Rumble.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Ui.h"

using namespace std::chrono_literals;

namespace {

constexpr auto MachineReadingInterval = 2s;
// A signal does not end the wait for an event, so even a paused game looks up now and then.
constexpr auto PausedInterval = 100ms;

}  // namespace

// Loading the graphics driver takes about as long as loading the game and drawing the first scene's pictures.
WindowHost::WindowHost(const std::string& title, std::optional<Vec2> size, const Launcher& launch) {
    // SDL changes the locale for a moment as it connects, so no other thread may run yet.
    const Window::Video video(Window::Kind::OnDisplay);
    if (!size) size = video.SizeThatFits();
    // No thread can start while the window's loads the graphics driver.
    Workers::Start();
    std::future<void> launching = std::async(std::launch::async, [&] {
        app = launch(*size);
        Ui::UpdateLayout();
        Application::Draw(painter.BeginList());
        painter.Prepare();
    });
    window.emplace(title, *size, Window::Kind::OnDisplay);
    painter.OpenPipeline();
    painter.HurryNextPaint();
    launching.get();
    Viewport::SetWindowSize(window->PixelSize());
}

void WindowHost::Run(std::function<void()> afterFirstFrame) {
    Rumble rumble;
    Audio::OpenDevice();
    LiveClock::Install(std::make_unique<MachineClock>());
    auto lastFrame = nextFrame = nextMachineReading = SteadyClock::now();
    while (!Device::Current().wantsToQuit) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (app->IsPaused()) {
            std::this_thread::sleep_for(PausedInterval);
            continue;
        }
        const auto now = SteadyClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        if (now >= nextMachineReading && elapsed < MachineReadingInterval) ReadMachine();
        app->RunFrame(elapsed.count(), this);
        if (afterFirstFrame) {
            // Its picture was hurried, and is painted again whole while the frame stands.
            ShowFrame();
            std::exchange(afterFirstFrame, nullptr)();
            // The first frame stood still meanwhile.
            lastFrame = SteadyClock::now();
        }
        if (const auto failure = Scenes::TakeFailure()) throw std::runtime_error(*failure);
        ScreenCapture::Serve([this](const auto& file) { SaveScreenshot(file); });
        WaitForNextFrame();
    }
}

void WindowHost::ShowFrame() {
    Application::Draw(painter.BeginList());
    if (!painter.Paint()) return;
    window->SetVerticalSync(Device::Current().verticalSync);
    window->Present();
}

// A frame that has been presented can no longer be read, so it is painted once more.
void WindowHost::SaveScreenshot(const std::filesystem::path& file) {
    painter.Invalidate();
    Application::Draw(painter.BeginList());
    painter.Paint();
    painter.Invalidate();
    painter.SaveScreenshot(file);
}

void WindowHost::WaitForNextFrame() {
    // A late frame is not made up for by hurrying the next ones.
    const auto period = std::chrono::nanoseconds(1s) / std::max(Device::Current().targetFrameRate, 1);
    nextFrame = std::max(nextFrame + period, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
}

void WindowHost::ReadMachine() {
    nextMachineReading = SteadyClock::now() + MachineReadingInterval;
    Device::Current().reachability = Machine::NetworkReachability();
    // The steady clock stands still while the machine sleeps, and knows nothing of summer time.
    Calendar::Set(Machine::LocalNow(), Machine::UtcOffset());
}

// SDL reports the first finger as the mouse too, so the two behave alike.
void WindowHost::Handle(const SDL_Event& event) {
    Pointer& pointer = AppSlot<Pointer>();
    const auto buttonPlace = [&] { return window->ToPixels({event.button.x, event.button.y}); };
    switch (event.type) {
        case SDL_QUIT: Device::Current().wantsToQuit = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEMOTION: pointer.QueueMove(window->ToPixels({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEWHEEL: pointer.QueueWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.QueuePress(buttonPlace());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.QueueRelease(buttonPlace());
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        default: break;
    }
}

void WindowHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: app->SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: app->SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Device::Current().hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Device::Current().hasFocus = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Viewport::SetWindowSize(window->PixelSize()); break;
        case SDL_WINDOWEVENT_EXPOSED: break;
        default: return;
    }
    painter.Invalidate();
}

void WindowHost::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    auto known = std::ranges::find(fingers, finger.fingerId, &std::pair<std::int64_t, Vec2>::first);
    if (known == fingers.end()) known = fingers.emplace(fingers.end(), finger.fingerId, Vec2(0));
    known->second = Vec2(finger.x, finger.y) * window->PixelSize();
    if (event.type == SDL_FINGERUP) fingers.erase(known);

    std::vector<Vec2> positions;
    for (const auto& [id, position] : fingers) positions.push_back(position);
    AppSlot<Pointer>().SetFingers(std::move(positions));
}
