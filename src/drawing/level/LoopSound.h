#pragma once

#include "engine/core/Object.h"
#include "framework/audio/AudioType.h"

class AudioSource;

// The sound of a pen at work, which plays for as long as a press lasts.
class LoopSound {
public:
    // Makes a silent source below `parent`, in place of any earlier one.
    void Create(AudioType type, Object& parent);
    void SetPlaying(bool isPlaying) const;

private:
    Ref<AudioSource> source;
};
