/*
 * Keeps one looping audio source, which `Create` makes and `SetPlaying` starts or stops; without a
 * source, `SetPlaying` only logs an error.
 */
#include "drawing/level/LoopSound.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"

void LoopSound::Create(AudioType type, Object& parent) {
    // Otherwise a second call would leave the earlier source behind.
    if (source) source->GetObject().Destroy();
    source = AudioManager::Instance().GetAudioSource();
    source->playOnEnable = false;
    source->loop = true;
    source->clip = AudioManager::Instance().GetClip(type);
    source->GetObject().SetParent(&parent);
}

void LoopSound::SetPlaying(bool isPlaying) const {
    if (!source) {
        Log::Error("Error roi ne");
    } else if (isPlaying) {
        source->Play();
    } else {
        source->Stop();
    }
}
