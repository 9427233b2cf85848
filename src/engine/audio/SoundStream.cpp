#include "engine/audio/SoundStream.h"

#include <sndfile.hh>

namespace {

// No page of an Ogg file, as encoders write them, is longer.
constexpr std::int64_t LastPageSeconds = 2;

}  // namespace

SoundStream::SoundStream(const SoundFile& file) : file(file), handle(std::make_unique<SndfileHandle>(file.location)) {}

SoundStream::~SoundStream() = default;

// In Vorbis, libsndfile 1.2 lands beside the mark when it seeks into the last page, or once it has read, unless
// it goes back to the start. So we begin anew, stop short of that page, and read up to the place.
void SoundStream::Seek(std::int64_t inFile) {
    const std::int64_t safe =
        std::max<std::int64_t>(std::min(inFile, file.frames - LastPageSeconds * file.sampleRate), 0);
    if (safe > 0 && cursor > 0) handle = std::make_unique<SndfileHandle>(file.location);
    if (handle->channels() != file.channels) return;
    handle->seek(safe, SEEK_SET);
    std::array<float, 2 * BlockFrames> unheard;
    for (std::int64_t at = safe; at < inFile; at += BlockFrames) {
        handle->readf(unheard.data(), std::min(BlockFrames, inFile - at));
    }
}

void SoundStream::ReadBlock(std::int64_t from) {
    const std::int64_t inFile = from % file.frames;
    const std::int64_t count = std::min(BlockFrames, file.frames - inFile);
    std::array<float, 2 * BlockFrames> samples{};
    if (cursor != inFile) Seek(inFile);
    if (handle->channels() == file.channels) handle->readf(samples.data(), count);
    cursor = inFile + count;

    const bool goesOn = from == end && end > first;
    if (goesOn) block[0] = block[end - first - 1];
    first = goesOn ? from - 1 : from;
    end = from + count;
    for (std::int64_t i = 0; i < count; ++i) {
        block[from - first + i] = {samples[i * file.channels], samples[(i + 1) * file.channels - 1]};
    }
}
