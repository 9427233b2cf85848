/*
 * Paces frames to a target rate and shows the rate measured. A routine started on the first frame
 * turns off the host's own pacing, and then holds the end of each frame until its planned time.
 * `OnFrame` separately counts frames and refreshes the text.
 */
#include "library/kits/debug/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/LiveClock.h"
#include "engine/ui/Text.h"

namespace MyLib {

namespace {

// A sleep may be late, so this last part of each wait is spent spinning.
constexpr double SpinSeconds = 0.01;

}  // namespace

void FPSDisplay::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields.Required("fpsText", fpsText);
    fields.Optional("targetFrameRate", targetFrameRate);
    fields.Optional("isDebug", isDebug);
    fields.Optional("_maxRate", _maxRate);
    fields.Optional("_pollingTime", _pollingTime);
    fields.Optional("_display", _display);
}

void FPSDisplay::OnFirstFrame() {
    MonoSingleton::OnFirstFrame();
    Start(WaitForNextFrame());
    // Hides only the text; the pacing goes on either way.
    fpsText->GetObject().SetActive(isDebug);
}

void FPSDisplay::OnFrame() {
    ++_frameCount;
    _time += Time::Delta();
    if (_time < _pollingTime) return;
    // Divides by the time that really passed: 31 frames in 0.52 seconds give 59.6, shown as 60.
    // The format comes from content, so it can be checked only at run time.
    fpsText->SetText(fmt::format(fmt::runtime(_display), RoundToInt(static_cast<float>(_frameCount) / _time)));
    _frameCount = 0;
    // Keeps the excess, here 0.02, so that refreshes do not drift later.
    _time -= _pollingTime;
}

Routine FPSDisplay::WaitForNextFrame() {
    Device::Current().verticalSync = false;
    Device::Current().targetFrameRate = _maxRate;
    _currentFrameTime = LiveClock::Current().Now();
    while (true) {
        co_await EndOfFrame();
        // Steps from the planned time and not from now, so a slightly late frame is made up by the
        // next. At 60 a step is about 0.0167 seconds.
        if (targetFrameRate > 0) _currentFrameTime += 1.0 / targetFrameRate;
        HoldUntilFrameTime();
    }
}

void FPSDisplay::HoldUntilFrameTime() const {
    using namespace std::chrono;
    LiveClock& clock = LiveClock::Current();
    const double left = _currentFrameTime - clock.Now();
    // With 16.5 ms left, 6.5 go to the sleep. The cast cuts that to 6, so rounding cannot lengthen
    // it.
    if (left > SpinSeconds) clock.Sleep(duration_cast<milliseconds>(duration<double>(left - SpinSeconds)));
    // `left` dates from before the sleep, but the spin aims at an absolute time, so it covers just
    // what remains.
    if (left > 0) clock.SpinUntil(_currentFrameTime);
}

}  // namespace MyLib
