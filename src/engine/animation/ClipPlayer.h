#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Time.h"

// Plays one of its named clips at a time:
//
//     "ClipPlayer": {"playOnEnable": "Wave", "clock": "Real", "clips": [
//       {"name": "Wave", "duration": 1, "loop": true,
//        "tracks": [{"object": "Hand", "move": [[0, 0, 0], [0.5, 0, 40], [1, 0, 0]], "alpha": [[0, 0], [0.2, 1]]}],
//        "events": [{"time": 0.5, "actions": ["Sparkles.Play"]}]}]}
//
// Its actions are "Play", which plays the first clip, and "Stop". Disabling it stops it.
class ClipPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    // Stops what is playing and shows the clip's first pose at once. A clip that does not loop keeps its last pose.
    // Throws for an unknown name.
    void Play(std::string_view name);
    // Puts back what the clip has moved, scaled, turned and faded.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    // Of the clip that is playing or whose last pose shows; otherwise empty.
    std::string ClipName() const;

    float speed = 1;
    Clock clock = Clock::Game;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    // These two set off game code, and answer false when that stopped or changed the clip.
    bool ShowPose();
    bool RunEvents(double until);

    std::vector<Clip> clips;
    std::string playOnEnable;

    Clip* clip = nullptr;
    double time = 0;
    std::size_t nextEvent = 0;
    int startFrame = 0, stopCount = 0;
    bool isPlaying = false;
};
