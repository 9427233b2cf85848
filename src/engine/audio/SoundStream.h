#pragma once

#include <array>
#include <memory>

#include "engine/audio/SoundFile.h"
#include "engine/core/Math.h"

class SndfileHandle;

// Decodes a file that repeats without end, a block at a time. What cannot be read is silence.
class SoundStream {
public:
    explicit SoundStream(const SoundFile& file);
    ~SoundStream();

    // Left and right. Going on, or back by one frame, is cheap; anything else seeks.
    Vec2 At(std::int64_t frame) {
        if (frame < first || frame >= end) ReadBlock(frame);
        return block[static_cast<std::size_t>(frame - first)];
    }

private:
    static constexpr std::int64_t BlockFrames = 1024;

    void ReadBlock(std::int64_t from);
    void Seek(std::int64_t inFile);

    SoundFile file;
    std::unique_ptr<SndfileHandle> handle;
    // The decoder's place in the file.
    std::int64_t cursor = 0;
    // Holds the frames from `first` to before `end`.
    std::array<Vec2, BlockFrames + 1> block{};
    std::int64_t first = 0, end = 0;
};
