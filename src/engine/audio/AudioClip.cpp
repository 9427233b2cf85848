#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const auto clip = std::make_shared<AudioClip>();
    clip->file = SoundFile::Inspect(Content::Locate(path));
    return clip;
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(file.frames) / file.sampleRate); }
