/*
 * Opens a sound file just long enough to check and copy its header.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.hh>
#include <stdexcept>

SoundFile SoundFile::Inspect(std::string location) {
    const SndfileHandle handle(location);
    if (handle.error()) throw std::runtime_error(handle.strError());
    // Voices and streams divide by the frame count, so it must be above zero.
    if (handle.frames() <= 0 || handle.frames() == SF_COUNT_MAX) throw std::runtime_error("it is empty or cut short");
    if (handle.channels() > 2) throw std::runtime_error("it has more than two channels");
    return {std::move(location), handle.frames(), handle.samplerate(), handle.channels()};
}
