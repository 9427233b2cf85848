#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace MyLib {

class AudioConfigurationSO;

// Plays one clip at a time on the audio source of its object, and tells when that is over.
class SoundEmitter : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAudioClip(AssetRef<AudioClip> clip, const AudioConfigurationSO& settings, bool hasToLoop,
                       Vec3 position = Vec3(0));
    // Loops it, from `startTime` unless that lies beyond its end.
    void FadeMusicIn(AssetRef<AudioClip> musicClip, const AudioConfigurationSO& settings, float duration,
                     float startTime = 0);
    // Answers with the seconds into the clip at which the fade begins.
    float FadeMusicOut(float duration);
    // Lets a loop play to its end.
    void Finish();

    const AssetRef<AudioClip>& GetClip() const { return _audioSource->clip; }
    // From where it was paused, or else from the beginning.
    void Resume();
    void Pause() { _audioSource->Pause(); }
    void Stop() { _audioSource->Stop(); }
    bool IsPlaying() const { return _audioSource->IsPlaying(); }
    bool IsLooping() const { return _audioSource->loop; }

    CallbackList<Ref<SoundEmitter>> OnSoundFinishedPlaying;

private:
    void OnCreate() override;
    // 0 without a clip.
    float ClipLength() const;
    Tween FadeVolume(float end, float duration);
    Routine NotifyFinishedAfter(float seconds);
    void NotifyFinished() { OnSoundFinishedPlaying.Raise(this); }

    Ref<AudioSource> _audioSource;
};

}  // namespace MyLib
