#pragma once

#include "engine/assets/Asset.h"

// A sound file. Loading reads only its header.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // In seconds.
    float Length() const;
};
