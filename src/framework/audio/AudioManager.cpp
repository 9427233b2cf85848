/*
 * Plays music on one fixed source and effects on pooled ones, and switches either kind on or off
 * through its mixer group. `OnInit` builds the pool and sets `isInit`; until then `PlayMusic`,
 * `PlaySound` and `PlayOnceShot` return without effect. The effect calls share `soundSource`:
 * `PlaySound` points it at the source it has just taken, and one-shots, pausing and resuming then
 * act on that source.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioAsset.h"
#include "framework/utility/FrameWorkUtility.h"

namespace {

// 0 dB leaves a group's level as it is; -80 dB is a factor of 10^(-80/20) = 0.0001, which is as
// good as silent.
constexpr float OnDecibels = 0, OffDecibels = -80;

// An effect that fails with a `std::exception` is logged and the caller goes on; anything else
// that is thrown still passes through.
template <class Call>
void LoggingErrors(const Call& call) {
    try {
        call();
    } catch (const std::exception& error) {
        FrameWorkUtility::Log(error);
    }
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
    fields.Required("audioMixer", audioMixer);
    fields.Required("audioPrefab", audioPrefab);
    fields.Optional("audioAsset", audioAsset);
    fields.Required("musicSource", musicSource);
    fields.Optional("nameMusicGroup", nameMusicGroup);
    fields.Optional("nameSoundGroup", nameSoundGroup);
}

void AudioManager::Initiate() { GetObject().KeepAcrossScenes(); }

void AudioManager::OnInit() {
    // `exchange` sets the flag and hands back its old value, so a second call does not replace the
    // pool that is already handing out sources.
    if (std::exchange(isInit, true)) return;
    audioSourcePool.emplace(audioPrefab);
    if (audioAsset) audioAsset->InitDic();
}

void AudioManager::PlayMusic(const AssetRef<AudioClip>& clip, float volume, bool isLoop) {
    if (!isInit || isPlayMusic) return;
    // An empty clip stops the source but leaves `isPlayMusic` unset, so the next request is still
    // taken.
    if (!clip) return musicSource->Stop();
    StartMusic(clip, volume, isLoop);
    isPlayMusic = true;
}

// Neither reads nor sets `isPlayMusic`, so music started by type does not block the overload that
// takes a clip.
void AudioManager::PlayMusic(AudioType audioType, float volume, bool isLoop) {
    if (!isInit) return;
    if (const AssetRef<AudioClip> clip = GetClip(audioType)) return StartMusic(clip, volume, isLoop);
    musicSource->Stop();
    Log::Error("Miss AudioType :{}", EnumName(audioType));
}

void AudioManager::StartMusic(const AssetRef<AudioClip>& clip, float volume, bool isLoop) {
    musicSource->volume = volume;
    musicSource->loop = isLoop;
    musicSource->clip = clip;
    musicSource->Play();
}

void AudioManager::StopMusic() {
    if (musicSource) musicSource->Stop();
    isPlayMusic = false;
}

void AudioManager::PauseMusic() { musicSource->mute = true; }
void AudioManager::UnPauseMusic() { musicSource->mute = false; }

void AudioManager::PlayBackgroundMusic() {
    if (!musicSource->IsPlaying()) musicSource->Play();
}

void AudioManager::PlaySound(AudioType type) {
    // The lookup sits inside the guard too, so an exception from `GetClip` is logged like one from
    // playing.
    if (isInit) LoggingErrors([&] { PlaySound(GetClip(type)); });
}

void AudioManager::PlaySound(const AssetRef<AudioClip>& clip) {
    if (!isInit) return;
    LoggingErrors([&] {
        soundSource = GetSource();
        // The pool makes its sources at the top of the scene. Under this object, which is kept
        // across scenes, a source does not go with the scene it was made in.
        soundSource->GetObject().SetParent(&GetObject());
        // A pooled source may still carry the settings of its last use, so clip, loop and volume
        // are all set anew.
        soundSource->clip = clip;
        soundSource->loop = false;
        soundSource->volume = 1;
        soundSource->Play();
    });
}

void AudioManager::PlaySoundRandom(AudioType audioType) {
    if (const AssetRef<AudioClip> clip = audioAsset->GetRandomClip(audioType)) PlaySound(clip);
}

void AudioManager::PlayOnceShot(AudioType type) {
    if (!isInit) return;
    LoggingErrors([&] {
        // The pool may have put the last effect's source away, and an inactive source is silent.
        if (!soundSource || !soundSource->IsRunning()) soundSource = OwnSource();
        // A type without a clip plays nothing; `GetClip` has already logged it.
        if (const AssetRef<AudioClip> clip = GetClip(type)) soundSource->PlayOneShot(clip);
    });
}

// The source is made at the first need and then kept, so that later one-shots share it.
AudioSource& AudioManager::OwnSource() {
    if (!ownSource) {
        ownSource = GetObject().Add<AudioSource>();
        // Or the player's sound switch would not reach it.
        ownSource->output = {audioMixer, nameSoundGroup};
    }
    return *ownSource;
}

void AudioManager::PauseSound() {
    if (soundSource) soundSource->Pause();
}

void AudioManager::UnPauseSound() {
    if (soundSource) soundSource->UnPause();
}

AudioSource& AudioManager::GetAudioSource() const { return Instantiate<AudioSource>(audioPrefab); }
// Before `OnInit` there is no pool, and `value()` throws `std::bad_optional_access`.
AudioSource& AudioManager::GetSource() { return audioSourcePool.value().Get(); }
AssetRef<AudioClip> AudioManager::GetClip(AudioType audioType) const { return audioAsset->GetClip(audioType); }

// The switch moves the level of the whole group and stops no source.
void AudioManager::SetMusic(bool isOn) { audioMixer->SetDecibels(nameMusicGroup, isOn ? OnDecibels : OffDecibels); }
void AudioManager::SetSound(bool isOn) { audioMixer->SetDecibels(nameSoundGroup, isOn ? OnDecibels : OffDecibels); }
