/*
 * Advances the application's clocks once per frame and derives the calendar from them.
 * `BeginFrame` adds the elapsed time to both clocks and counts the fixed steps due; between calls,
 * readers get the same values. The calendar never asks the system for the time: `Set` pairs a date
 * with the real clock's reading, and later dates add the real time passed since.
 */
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/AppSlot.h"

namespace {

struct Clocks {
    double game = 0, real = 0;
    float gameDelta = 0, realDelta = 0;
    // Game time left before the next fixed step, carried from frame to frame.
    double untilFixedStep = Time::FixedDelta;
    float scale = 1;
    int frame = 0;

    LocalTime calendar;
    double calendarSetAt = 0;
    std::chrono::seconds utcOffset{0};
};

Clocks& State() { return AppSlot<Clocks>(); }

}  // namespace

double Time::Now(Clock clock) { return clock == Clock::Game ? State().game : State().real; }
float Time::Delta(Clock clock) { return clock == Clock::Game ? State().gameDelta : State().realDelta; }
float Time::Scale() { return State().scale; }
// A negative scale becomes 0, which stops game time instead of turning it back.
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
int Time::FrameCount() { return State().frame; }

int Time::BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    // The cap comes before the scale: a stall of 0.5 s at scale 2 gives 0.2 s of game time.
    const double gameSeconds = std::min(realSeconds, MaxDelta) * clocks.scale;
    ++clocks.frame;
    clocks.real += realSeconds;
    clocks.game += gameSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.gameDelta = static_cast<float>(gameSeconds);

    int steps = 0;
    // With 0.02 left, a frame of 0.05 goes to -0.03, -0.01, then 0.01: two steps, and 0.01 remains
    // for later frames.
    for (clocks.untilFixedStep -= gameSeconds; clocks.untilFixedStep <= Tolerance; ++steps) {
        clocks.untilFixedStep += FixedDelta;
    }
    return steps;
}

LocalTime Calendar::Now() {
    const Clocks& clocks = State();
    return clocks.calendar + std::chrono::seconds(static_cast<long>(clocks.real - clocks.calendarSetAt));
}

PreciseLocalTime Calendar::PreciseNow() {
    const Clocks& clocks = State();
    const std::chrono::duration<double> sinceSet(clocks.real - clocks.calendarSetAt);
    return clocks.calendar + std::chrono::duration_cast<std::chrono::microseconds>(sinceSet);
}

std::chrono::local_days Calendar::Today() { return std::chrono::floor<std::chrono::days>(Now()); }
std::chrono::seconds Calendar::UtcOffset() { return State().utcOffset; }

void Calendar::Set(LocalTime now, std::chrono::seconds utcOffset) {
    Clocks& clocks = State();
    clocks.calendar = now;
    // Both values must change together, or the real time before this call would be added to the
    // new date.
    clocks.calendarSetAt = clocks.real;
    clocks.utcOffset = utcOffset;
}

std::string Calendar::Format(LocalTime time) {
    // Rounds down, not towards zero, so the time of day is not negative for dates before 1970
    // either.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> Calendar::Parse(std::string_view text) {
    // Guarantees the 19 characters that the fixed offsets below read.
    if (text.size() != Format({}).size()) return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        unsigned value = 0;
        // Stops at the first character that is no digit and leaves 0 if there is none, so "1x"
        // reads as 1 and is caught only by the final comparison.
        std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    using namespace std::chrono;
    const year_month_day date(year(static_cast<int>(number(0, 4))), month(number(5, 2)), day(number(8, 2)));
    if (!date.ok()) return std::nullopt;
    // An hour of 25 rolls over into 01 of the next day, which then formats differently from the
    // input and is refused.
    const LocalTime time = local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // Whatever is not a digit, or is out of range, does not survive the way back.
    return Format(time) == text ? std::optional(time) : std::nullopt;
}
