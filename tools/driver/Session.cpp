/*
 * Runs the game frame by frame on a clock that moves 1/60 s at a time, however long the work
 * really takes. Pointer actions queue their input and then run frames, so the game has seen them
 * by the time they return. After each frame that runs, the logged faults are collected and thrown
 * unless they were announced. Window and settings outlive a relaunch, while the app and its
 * painter are made anew. After `Finish` there is no app, so nothing more may be run.
 */
#include "Session.h"

#include <fmt/core.h>

#include "ContactSheet.h"
#include "app/Game.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Types.h"
#include "engine/audio/Audio.h"
#include "engine/core/Device.h"
#include "engine/core/Pointer.h"
#include "engine/render/ScreenCapture.h"
#include "screens/spare/SpareTypes.h"

namespace {

constexpr double FrameSeconds = 1.0 / Session::FramesPerSecond;
constexpr std::size_t SoundFramesPerFrame = Audio::SampleRate / Session::FramesPerSecond;
constexpr std::size_t SamplesPerFrame = 2 * SoundFramesPerFrame;

// Rounds to the nearest frame: 1.5 s is 90 frames, and 0.005 s is none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / FrameSeconds)); }

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Session::Session(Settings settings) : settings(std::move(settings)) { Launch(); }
// Does not look for faults or for announced ones that never came; only `Finish` does.
Session::~Session() = default;

void Session::Launch() {
    app.emplace(settings.launch);
    // `isOnline` outlives the app, so a relaunch keeps the connection that was last set.
    SetOnline(isOnline);
    SetUpGame(settings.servicesFile);
    RegisterSpareTypes();
    Types::Register<ContactSheet>();
    if (settings.drawsEveryFrame) OpenPainter();
    // As in the window: the first scene's first frame shows before what outlives scenes is made.
    if (settings.scene == FirstScene) {
        app->OpenScene(FirstScene);
        RunFrame();
        RunStartUpHooks();
    } else {
        RunStartUpHooks();
        app->OpenScene(settings.scene);
    }
    CheckFaults();
    if (const auto failure = Scenes::TakeFailure()) throw std::runtime_error(*failure);
}

void Session::Quit() {
    // The next launch goes on from the calendar of this one, plus any pause that no frame has been
    // given yet. It has to be read while the app still exists.
    settings.launch.now = Calendar::Now() + std::chrono::seconds(std::lround(std::exchange(pausedSeconds, 0)));
    painter.reset();
    app->Quit();
    CheckFaults();
    app.reset();
}

void Session::Relaunch() {
    Quit();
    Launch();
}

void Session::Finish() {
    Quit();
    if (!announcedFaults.empty()) throw std::runtime_error("no exception came with: " + announcedFaults.front());
}

void Session::SetOnline(bool online) {
    isOnline = online;
    Device::Current().reachability = online ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void Session::RunFrame(std::span<std::int16_t> sound) {
    // Paused time is saved up and handed to the next frame that runs: after 120 paused frames,
    // that one lasts 2 s + 1/60 s.
    if (app->IsPaused()) {
        pausedSeconds += FrameSeconds;
        return;
    }
    drawMs = 0;
    Output* output = settings.drawsEveryFrame ? static_cast<Output*>(this) : nullptr;
    const double frameMs =
        MillisecondsOf([&] { app->RunFrame(FrameSeconds + std::exchange(pausedSeconds, 0), output); });
    // `ShowFrame` sets `drawMs` during the frame; what is left is the logic. Without drawing, both
    // numbers are the same.
    stats.AddFrame(frameMs - drawMs, frameMs);
    // The sound moves on by one frame either way, so it keeps pace with the game.
    sound.empty() ? Audio::Skip(SoundFramesPerFrame) : Audio::Render(sound);
    ScreenCapture::Serve([this](const auto& file) {
        // Painting comes first because it also opens the painter, which may not exist yet if
        // frames are not drawn.
        Paint();
        painter->SaveScreenshot(file);
    });
    CheckFaults();
}

void Session::ShowFrame() {
    drawMs = MillisecondsOf([this] {
        if (!Paint()) return;
        painter->WaitUntilDrawn();
        stats.AddDrawCalls(painter->DrawCalls());
    });
}

void Session::OpenPainter() {
    if (!window) window.emplace("Vunkel", settings.launch.windowSize, Window::Kind::Offscreen);
    if (!painter) painter.emplace();
}

bool Session::Paint() {
    OpenPainter();
    Application::Draw(painter->BeginList());
    return painter->Paint();
}

void Session::CheckFaults() {
    for (const std::string& fault : Log::TakeFaults()) {
        // Announcements are used up in order: with "a" and "b" announced, a fault that contains
        // only "b" is thrown if it comes first.
        if (announcedFaults.empty() || fault.find(announcedFaults.front()) == fault.npos)
            throw std::runtime_error(fault);
        announcedFaults.erase(announcedFaults.begin());
    }
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Session::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

void Session::RunUntil(const std::string& what, const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        // After 3600 rounds. Frames that the condition runs itself are not counted, and paused
        // rounds are, so a pause cannot make this wait for ever.
        if (frames == FramesIn(Patience)) throw std::runtime_error(fmt::format("waited {} s for {}", Patience, what));
        RunFrame();
    }
}

void Session::Press(Vec2 position) {
    AppSlot<Pointer>().QueuePress(position);
    RunFrame();
}

void Session::MoveTo(Vec2 position, int frames, const std::function<bool()>& stop) {
    const Vec2 start = Pointer::Position();
    for (int i = 1; i <= frames; ++i) {
        // Measured from the start each time, so no error adds up and the last step lands on
        // `position`.
        AppSlot<Pointer>().QueueMove(Lerp(start, position, static_cast<float>(i) / static_cast<float>(frames)));
        RunFrame();
        if (stop && stop()) return;
    }
}

void Session::Release() {
    AppSlot<Pointer>().QueueRelease(Pointer::Position());
    RunFrame();
}

void Session::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Session::TurnWheel(float notches) {
    AppSlot<Pointer>().QueueWheel(notches);
    RunFrame();
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
    Paint();
    painter->SaveScreenshot(file);
    CheckFaults();
}

std::vector<std::int16_t> Session::Listen(double seconds) {
    // Starts as zeros, so frames that fall into a pause stay silent.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(FramesIn(seconds)) * SamplesPerFrame);
    for (std::size_t at = 0; at < samples.size(); at += SamplesPerFrame) {
        RunFrame(std::span(samples).subspan(at, SamplesPerFrame));
    }
    return samples;
}
