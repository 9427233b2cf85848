/*
 * Simulates waiting by remembering the time up to which the caller has waited. The reading is the
 * later of real time and that mark: after a `Sleep` of 500 ms at 10.0 it stays at 10.5 until real
 * time passes it.
 */
#include "engine/core/LiveClock.h"

#include <algorithm>

#include "engine/core/AppSlot.h"
#include "engine/core/Time.h"

namespace {

struct InstalledClock {
    std::unique_ptr<LiveClock> clock = std::make_unique<LiveClock>();
};

}  // namespace

LiveClock& LiveClock::Current() { return *AppSlot<InstalledClock>().clock; }
void LiveClock::Install(std::unique_ptr<LiveClock> clock) { AppSlot<InstalledClock>().clock = std::move(clock); }

double LiveClock::Now() const { return std::max(Time::Now(Clock::Real), waitedUntil); }

void LiveClock::Sleep(std::chrono::milliseconds duration) {
    waitedUntil = Now() + std::chrono::duration<double>(duration).count();
}

// A time already past leaves the reading as it is.
void LiveClock::SpinUntil(double time) { waitedUntil = std::max(Now(), time); }
