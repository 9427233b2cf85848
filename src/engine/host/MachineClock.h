#pragma once

#include "engine/core/LiveClock.h"

// The machine's steady clock, whose waits really wait.
class MachineClock final : public LiveClock {
public:
    double Now() const override;
    void Sleep(std::chrono::milliseconds duration) override;
    void SpinUntil(double time) override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
