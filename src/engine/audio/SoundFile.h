#pragma once

#include <cstdint>
#include <string>

// What the header of a sound file says. A frame is one sample of each channel.
struct SoundFile {
    // Throws for a file that is not mono or stereo sound.
    static SoundFile Inspect(std::string location);
    bool operator==(const SoundFile&) const = default;

    std::string location;
    std::int64_t frames = 0;
    int sampleRate = 1, channels = 1;
};
