/*
 * Counts seconds from its own construction; a sleep gives up the processor, while a spin keeps it
 * busy.
 */
#include "engine/host/MachineClock.h"

#include <thread>

double MachineClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void MachineClock::Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

void MachineClock::SpinUntil(double time) {
    while (Now() < time) continue;
}
