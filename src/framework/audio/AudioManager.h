#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "framework/MonoSingleton.h"
#include "framework/audio/AudioType.h"
#include "framework/audio/PoolPolling.h"

class AudioAsset;

// Sources that are busy for as long as they play.
class AudioSourcePool : public PoolPolling<AudioSource> {
public:
    using PoolPolling::PoolPolling;

private:
    bool IsActive(const AudioSource& source) const override { return source.IsPlaying(); }
};

// Plays one piece of music and any number of effects. It ignores requests to play until `Master` has called `OnInit`.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    void Describe(Fields& fields) override;
    void Initiate() override;
    void OnInit();

    // Music

    // Does nothing while music that was started so is playing: call `StopMusic` first.
    void PlayMusic(const AssetRef<AudioClip>& clip, float volume = 1, bool isLoop = true);
    // Replaces whatever plays.
    void PlayMusic(AudioType audioType, float volume = 1, bool isLoop = true);
    void StopMusic();
    // These two only mute and unmute it.
    void PauseMusic();
    void UnPauseMusic();
    void PlayBackgroundMusic();
    AssetRef<AudioClip> GetCurrentMusicClip() const { return musicSource->clip; }

    // Effects

    void PlaySound(AudioType type);
    void PlaySound(const AssetRef<AudioClip>& clip);
    // One of the type's list of clips, if it has a list.
    void PlaySoundRandom(AudioType audioType);
    // Over the last effect, on its source.
    void PlayOnceShot(AudioType type);
    // These two act on the last effect.
    void PauseSound();
    void UnPauseSound();

    // A new source in the effects' group, at the top of the scene. It is the caller's.
    AudioSource& GetAudioSource() const;
    // A pooled source, which is taken back once it is silent.
    AudioSource& GetSource();
    AssetRef<AudioClip> GetClip(AudioType audioType) const;

    // The player's switches

    void SetMusic(bool isOn);
    void SetSound(bool isOn);

private:
    void StartMusic(const AssetRef<AudioClip>& clip, float volume, bool isLoop);
    AudioSource& OwnSource();

    AssetRef<AudioMixer> audioMixer;
    Template audioPrefab;
    AssetRef<AudioAsset> audioAsset;
    Ref<AudioSource> musicSource;
    std::optional<AudioSourcePool> audioSourcePool;
    // That of the last effect, and one for a one-shot that has no effect to go over.
    Ref<AudioSource> soundSource, ownSource;
    bool isInit = false, isPlayMusic = false;
    std::string nameMusicGroup = "Music", nameSoundGroup = "Sound";
};
