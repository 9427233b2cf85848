#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class SoundStream;

// What the stage should sound like from now on: these characters' loops in one phase, unbroken, and nothing else.
// It is added up from the sound files, and takes from the game only the phase that the longest loop has now.
class LoopMix {
public:
    // By the names of their files in data/loops/. None is silence.
    explicit LoopMix(const std::vector<std::string>& names);
    ~LoopMix();

    // Moves on through the interleaved stereo that was heard, and throws at the first sample that differs.
    void Compare(std::span<const std::int16_t> heard);

private:
    std::vector<std::unique_ptr<SoundStream>> loops;
    std::int64_t start = 0, compared = 0;
};
