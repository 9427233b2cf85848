#include "engine/audio/SoundStream.h"

#include <sndfile.hh>

SoundStream::SoundStream(const SoundFile& file) : file(file), handle(std::make_unique<SndfileHandle>(file.location)) {}

SoundStream::~SoundStream() = default;

void SoundStream::ReadBlock(std::int64_t from) {
    const std::int64_t inFile = from % file.frames;
    const std::int64_t count = std::min(BlockFrames, file.frames - inFile);
    std::array<float, 2 * BlockFrames> samples{};
    if (handle->channels() == file.channels) {
        if (cursor != inFile) cursor = handle->seek(inFile, SEEK_SET);
        if (cursor == inFile) cursor += handle->readf(samples.data(), count);
    }

    const bool goesOn = from == end && end > first;
    if (goesOn) block[0] = block[end - first - 1];
    first = goesOn ? from - 1 : from;
    end = from + count;
    for (std::int64_t i = 0; i < count; ++i) {
        block[from - first + i] = {samples[i * file.channels], samples[(i + 1) * file.channels - 1]};
    }
}
