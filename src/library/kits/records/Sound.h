#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

// A namespace of its own, since `MyLib::Sound` is the entry of a sound asset.
namespace MyLib::Kits {

// A named clip, with how and where to play it.
struct Sound {
    void Describe(Fields& fields);

    std::string name;
    AssetRef<AudioClip> audioClip;
    float volume = 0;
    bool loop = false;
    Ref<AudioSource> audioSource;
};

}  // namespace MyLib::Kits
