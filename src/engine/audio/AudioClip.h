#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/SoundFile.h"

// A sound file. Loading reads only its header; it is decoded bit by bit while it is heard.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // In seconds.
    float Length() const;
    const SoundFile& File() const { return file; }

private:
    SoundFile file;
};
