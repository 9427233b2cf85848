#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Game time follows the time scale; real time does not, and also goes on while the application is paused.
enum class Clock { Game, Real };

// The clocks, in seconds, as they stood when this frame began.
namespace Time {

inline constexpr float FixedDelta = 0.02f;
// A longer frame counts as this much game time, so that a stall does not make the game jump.
inline constexpr double MaxDelta = 0.1;
// Durations are floats and clocks are sums; a deadline this near counts as reached.
inline constexpr double Tolerance = 1e-5;

double Now(Clock clock = Clock::Game);
float Delta(Clock clock = Clock::Game);
float Scale();
void SetScale(float scale);
int FrameCount();

// For the application: starts a frame, and answers how many fixed steps are due in it.
int BeginFrame(double realSeconds);

}  // namespace Time

// A date and time of day on the player's wall clock.
using LocalTime = std::chrono::local_seconds;
// The same to the microsecond, for timing what lasts a few seconds.
using PreciseLocalTime = std::chrono::local_time<std::chrono::microseconds>;

namespace Calendar {

LocalTime Now();
// Now, with the fraction of a second that `Now` drops.
PreciseLocalTime PreciseNow();
std::chrono::local_days Today();
// Local time minus UTC.
std::chrono::seconds UtcOffset();

// "2027-03-11T15:00:00"
std::string Format(LocalTime time);
std::optional<LocalTime> Parse(std::string_view text);

// For the application: the calendar reads this now, and goes on with real time.
void Set(LocalTime now, std::chrono::seconds utcOffset);

}  // namespace Calendar
