#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"

// A finger on the screen.
struct Touch {
    Vec2 position{0};
    // The movement since the last frame.
    Vec2 delta{0};
};

// The mouse or the first finger. It changes state at most once a frame, so no click is too short to be seen.
class Pointer {
public:
    static bool WentDown();
    static bool WentUp();
    // From the frame of `WentDown` to the one before `WentUp`.
    static bool IsHeld();
    // In screen pixels.
    static Vec2 Position();
    // Notches turned this frame; away from the player is positive.
    static float Wheel();
    // Every finger; no more than one while `Device::multiTouch` is off.
    static const std::vector<Touch>& Touches();

    // For the host. What is queued shows from the next `BeginFrame` on.

    void QueueMove(Vec2 to);
    void QueuePress(Vec2 at);
    void QueueRelease(Vec2 at);
    void QueueWheel(float notches) { queuedWheel += notches; }
    // The places of all fingers, oldest first.
    void SetFingers(std::vector<Vec2> positions) { fingers = std::move(positions); }
    void BeginFrame();

private:
    struct State {
        Vec2 position{0};
        bool isHeld = false;
    };
    const State& Latest() const { return queue.empty() ? now : queue.back(); }
    void UpdateTouches();

    std::deque<State> queue;
    State now;
    bool wasHeld = false;
    float wheel = 0, queuedWheel = 0;
    std::vector<Vec2> fingers;
    std::vector<Touch> touches;
};
