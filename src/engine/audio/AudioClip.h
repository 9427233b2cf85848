#pragma once

#include <future>

#include "engine/assets/Asset.h"
#include "engine/audio/SoundFile.h"

// A sound file. Loading reads only its header, and that on a worker, as unpacking a compressed file's header
// takes most of a millisecond; whatever needs it first waits for it. The sound is decoded bit by bit while it is heard.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // In seconds.
    float Length() const;
    // Throws `ContentError` for a file that is not mono or stereo sound.
    const SoundFile& File() const { return file.get(); }

private:
    std::shared_future<SoundFile> file;
};
