#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

// Plays a clip until it is stopped, disabled or destroyed. Sources that start in one frame start on the same sample,
// and no start, stop or change of volume clicks.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    // From the beginning.
    void Play();
    // Over whatever the source is playing.
    void PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // One-shots count too.
    bool IsPlaying() const;
    // In seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

    AssetRef<AudioClip> clip;
    AudioMixerGroup output;
    float volume = 1, pitch = 1;
    bool loop = false, mute = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;
};
