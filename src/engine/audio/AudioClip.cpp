/*
 * Loads a clip without waiting for its header: a worker fulfils a promise, and `File` waits on the
 * matching future.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/core/Workers.h"

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const auto clip = std::make_shared<AudioClip>();
    const auto reading = std::make_shared<std::promise<SoundFile>>();
    clip->file = reading->get_future();
    // `Locate` runs in the capture, on the calling thread, so what it throws reaches the caller of
    // `Load`.
    Workers::Post([reading, path, location = Content::Locate(path)] {
        try {
            reading->set_value(InContent(path, [&] { return SoundFile::Inspect(location); }));
        } catch (...) {
            // Kept in the future, and thrown again by each call of `File`.
            reading->set_exception(std::current_exception());
        }
    });
    return clip;
}

float AudioClip::Length() const {
    const SoundFile& header = File();
    // 66150 frames at 44100 per second give 1.5 seconds.
    return static_cast<float>(static_cast<double>(header.frames) / header.sampleRate);
}
