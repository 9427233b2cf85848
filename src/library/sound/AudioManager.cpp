/*
 * Plays, pauses and stops the listed sound and music assets. Creation gives each entry an audio
 * source; the static methods then look assets up by type or name in the instance's lists and call
 * the asset's own method. Starting a sound or a piece of music first checks the matching switch in
 * `SettingsManager`, while pausing, resuming and stopping do not. The manager also listens to
 * those switches, so turning one off stops what plays, and turning it on starts a click or the
 * background music.
 */
#include "library/sound/AudioManager.h"

#include "engine/core/Time.h"
#include "library/settings/SettingsManager.h"

namespace MyLib {

namespace {

// One countdown for all sound types, kept outside the instance so that the static `DelayPlaySound`
// and `OnFrame` share it.
struct SharedDelay {
    float _timeDelay = 0;
};

bool Matches(const SoundSO& asset, EnumSoundType type) { return asset.SoundType == type; }
bool Matches(const MusicSO& asset, EnumMusicType type) { return asset.MusicType == type; }
bool Matches(const MySO& asset, const std::string& name) { return asset.Name == name; }

// Takes the first match in list order and does nothing without one. A later asset with the same
// type or name is not reached this way, whereas `StopMatches` goes through the whole list.
template <class T, class Key, class Operation>
void OnFirstMatch(const std::vector<AssetRef<T>>& assets, const Key& key, Operation operation) {
    const auto found = std::ranges::find_if(assets, [&key](const AssetRef<T>& asset) { return Matches(*asset, key); });
    if (found != assets.end()) std::invoke(operation, **found);
}

template <class T, class Key>
void StopMatches(const std::vector<AssetRef<T>>& assets, const Key& key) {
    for (const AssetRef<T>& asset : assets) {
        if (Matches(*asset, key)) asset->Stop();
    }
}

template <class Key>
void ReplaceMusic(const std::vector<AssetRef<MusicSO>>& musics, const Key& key) {
    // With the switch off this returns before the stop, so it leaves the sources as they are.
    if (!SettingsManager::MusicState()) return;
    // Comes before the lookup, so a key that matches nothing stops the music and starts none.
    AudioManager::StopMusic();
    OnFirstMatch(musics, key, &MusicSO::PlaySound);
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields.Optional("_sounds", _sounds);
    fields.Optional("_musics", _musics);
}

void AudioManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (!IsAlive()) return;
    for (const AssetRef<SoundSO>& asset : _sounds) {
        // The entries of one sound asset share a holder object, each with its own source; the
        // music entries below get an object each.
        Object& holder = Object::Create(asset->Name, &GetObject());
        for (Sound& sound : asset->Sounds) sound.AddSource(holder, asset->Loop);
    }
    for (const AssetRef<MusicSO>& asset : _musics) {
        for (Sound& sound : asset->Sounds) sound.AddSource(Object::Create(asset->Name, &GetObject()), asset->Loop);
    }
}

void AudioManager::OnFrame() {
    float& timeDelay = AppSlot<SharedDelay>()._timeDelay;
    // The last step may end a little below zero, which does no harm because `DelayPlaySound` only
    // asks whether time is left.
    if (timeDelay > 0) timeDelay -= Time::Delta();
}

void AudioManager::RegisterEvent() {
    SettingsManager::SoundStateChanged().Add(this, &AudioManager::ChangeSoundState);
    SettingsManager::MusicStateChanged().Add(this, &AudioManager::ChangeMusicState);
}

// Has to name the same object and methods as `RegisterEvent`, or a handler would stay subscribed.
void AudioManager::UnRegisterEvent() {
    SettingsManager::SoundStateChanged().Remove(this, &AudioManager::ChangeSoundState);
    SettingsManager::MusicStateChanged().Remove(this, &AudioManager::ChangeMusicState);
}

std::vector<AssetRef<SoundSO>> AudioManager::Sounds() {
    // Without an instance the list is empty, so the playing, pausing and stopping methods find
    // nothing to act on.
    if (const Ref<AudioManager> manager = Instance()) return manager->_sounds;
    return {};
}

std::vector<AssetRef<MusicSO>> AudioManager::Musics() {
    if (const Ref<AudioManager> manager = Instance()) return manager->_musics;
    return {};
}

void AudioManager::PlaySound(EnumSoundType type) {
    if (SettingsManager::SoundState()) OnFirstMatch(Sounds(), type, &SoundSO::PlayOneShot);
}

void AudioManager::PlaySound(const std::string& name) {
    if (SettingsManager::SoundState()) OnFirstMatch(Sounds(), name, &SoundSO::PlaySound);
}

void AudioManager::PlayOneShot(const std::string& name) {
    if (SettingsManager::SoundState()) OnFirstMatch(Sounds(), name, &SoundSO::PlayOneShot);
}

void AudioManager::DelayPlaySound(EnumSoundType type, float timeDelay) {
    float& timeLeft = AppSlot<SharedDelay>()._timeDelay;
    // With a delay of 0.5, a call 0.2 s after one that played finds 0.3 left and is dropped; it
    // does not lengthen the wait.
    if (!SettingsManager::SoundState() || timeLeft > 0) return;
    timeLeft = timeDelay;
    PlaySound(type);
}

void AudioManager::PauseSound(EnumSoundType type) { OnFirstMatch(Sounds(), type, &SoundSO::Pause); }
void AudioManager::PauseSound(const std::string& name) { OnFirstMatch(Sounds(), name, &SoundSO::Pause); }
void AudioManager::UnPauseSound(EnumSoundType type) { OnFirstMatch(Sounds(), type, &SoundSO::UnPause); }
void AudioManager::UnPauseSound(const std::string& name) { OnFirstMatch(Sounds(), name, &SoundSO::UnPause); }

void AudioManager::StopSound() { std::ranges::for_each(Sounds(), &SoundSO::Stop); }
void AudioManager::StopSound(EnumSoundType type) { StopMatches(Sounds(), type); }
void AudioManager::StopSound(const std::string& name) { StopMatches(Sounds(), name); }

void AudioManager::PlayMusic(EnumMusicType type) { ReplaceMusic(Musics(), type); }
void AudioManager::PlayMusic(const std::string& name) { ReplaceMusic(Musics(), name); }

void AudioManager::StopMusic() { std::ranges::for_each(Musics(), &MusicSO::Stop); }
void AudioManager::StopMusic(EnumMusicType type) { StopMatches(Musics(), type); }
void AudioManager::StopMusic(const std::string& name) { StopMatches(Musics(), name); }
void AudioManager::PauseMusic() { std::ranges::for_each(Musics(), &MusicSO::Pause); }
void AudioManager::UnPauseMusic() { std::ranges::for_each(Musics(), &MusicSO::UnPause); }

// Changes only the volume of the sources, so playback runs on and the stored switches keep their
// values.
void AudioManager::ChangeVolume(bool isMute) {
    for (const AssetRef<SoundSO>& asset : Sounds()) asset->Mute(isMute);
    for (const AssetRef<MusicSO>& asset : Musics()) asset->Mute(isMute);
}

// `SettingsManager` stores the new value before it raises the event, so the check inside
// `PlaySound` already finds the switch on.
void AudioManager::ChangeSoundState(bool state) { state ? PlaySound(EnumSoundType::SFX_Click) : StopSound(); }
void AudioManager::ChangeMusicState(bool state) { state ? PlayMusic(EnumMusicType::SFX_BG) : StopMusic(); }

}  // namespace MyLib
