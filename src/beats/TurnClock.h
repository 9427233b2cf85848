#pragma once

class AudioSource;

namespace VunkelBeats {

// The time that turns are counted in. It is game time, kept in phase with the loop that is playing: a stall, a time
// scale of 0, a pause of the sound and the sound card's own pace would each part the two.
class TurnClock {
public:
    // In seconds since the first turn began.
    double Now() const { return now; }
    // A deadline this far behind is missed: a loop restarted now would be heard to jump back.
    bool IsTooLateFor(double due) const;

    void Restart() { now = 0; }
    // Once a frame, with the longest loop that is playing, if any.
    void Advance(const AudioSource* loop);

private:
    double now = 0;
};

}  // namespace VunkelBeats
