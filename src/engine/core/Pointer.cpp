/*
 * Turns the input queued by the host into one steady state per frame. The static readers ask the
 * application's pointer, and `BeginFrame` moves it on.
 */
#include "engine/core/Pointer.h"

#include "engine/core/Device.h"

bool Pointer::WentDown() { return IsHeld() && !AppSlot<Pointer>().wasHeld; }
bool Pointer::WentUp() { return !IsHeld() && AppSlot<Pointer>().wasHeld; }
bool Pointer::IsHeld() { return AppSlot<Pointer>().now.isHeld; }
Vec2 Pointer::Position() { return AppSlot<Pointer>().now.position; }
float Pointer::Wheel() { return AppSlot<Pointer>().wheel; }
const std::vector<Touch>& Pointer::Touches() { return AppSlot<Pointer>().touches; }

// Takes the held state from the newest queued entry, so a move queued after a press does not undo
// it.
void Pointer::QueueMove(Vec2 to) { queue.push_back({to, Latest().isHeld}); }
void Pointer::QueuePress(Vec2 at) { queue.push_back({at, true}); }
void Pointer::QueueRelease(Vec2 at) { queue.push_back({at, false}); }

void Pointer::BeginFrame() {
    wasHeld = now.isHeld;
    // Stops after the first change of the held state. A press and release queued together show as
    // down this frame and up in the next.
    while (!queue.empty() && now.isHeld == wasHeld) {
        now = queue.front();
        queue.pop_front();
    }
    wheel = std::exchange(queuedWheel, 0);
    UpdateTouches();
}

void Pointer::UpdateTouches() {
    const std::size_t count = Device::Current().multiTouch ? fingers.size() : std::min<std::size_t>(fingers.size(), 1);
    // Must be read before the resize. Fingers are matched by index alone, so when their number
    // changes all deltas are 0.
    const bool areSameFingers = count == touches.size();
    touches.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        touches[i] = {fingers[i], areSameFingers ? fingers[i] - touches[i].position : Vec2(0)};
    }
}
