#pragma once

#include <chrono>
#include <memory>

// Real time as it passes within a frame, for code that holds the main thread back.
// This one is simulated: a wait takes no time, and moves the reading on. A host on the machine's clock installs its
// own.
class LiveClock {
public:
    static LiveClock& Current();
    static void Install(std::unique_ptr<LiveClock> clock);
    virtual ~LiveClock() = default;

    // In seconds since start-up.
    virtual double Now() const;
    // May oversleep.
    virtual void Sleep(std::chrono::milliseconds duration);
    // Exact, but keeps the processor busy.
    virtual void SpinUntil(double time);

private:
    double waitedUntil = 0;
};
