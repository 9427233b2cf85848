#include "beats/TurnClock.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace VunkelBeats {

namespace {

// The clock runs this far ahead of the sound, so that the mix hears of a newcomer before its first note is due.
constexpr double Lead = 0.04;
// Well inside the window in which the mix lets a restarted loop carry on (see LoopSync.h).
constexpr double MaxLateness = 0.2;
// A loop that was just restarted reads 0 until the mix has placed it. Any longer way back is really a way forward.
constexpr double MaxStepBack = 0.5;

}  // namespace

bool TurnClock::IsTooLateFor(double due) const { return now - due > MaxLateness; }

void TurnClock::Advance(const AudioSource* loop) {
    now += Time::Delta();
    if (!loop || Time::Scale() == 0) return;
    const double length = loop->clip->Length();
    const double step = std::remainder(loop->Position() + Lead - now, length);
    now += step < -MaxStepBack ? step + length : step;
}

}  // namespace VunkelBeats
