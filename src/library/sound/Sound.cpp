/*
 * Holds the clips of an asset and picks the entry to play by `PlayType`. An entry can play only
 * after `AddSource` has given it a source: picking one without it logs a warning, and the other
 * operations skip it. Stopping, pausing and muting go over every entry, not just the one picked
 * last.
 */
#include "library/sound/Sound.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace MyLib {

void Sound::Describe(Fields& fields) {
    fields.Required("AudioClip", AudioClip);
    fields.Optional("Volume", Volume);
    fields.Optional("Pitch", Pitch);
}

void Sound::AddSource(Object& holder, bool loop) {
    AudioSource = holder.Add<::AudioSource>();
    AudioSource->clip = AudioClip;
    AudioSource->volume = Volume;
    AudioSource->pitch = Pitch;
    AudioSource->loop = loop;
}

void Sound::Pause() const {
    if (AudioSource) AudioSource->Pause();
}

void Sound::UnPause() const {
    if (AudioSource) AudioSource->UnPause();
}

void Sound::Stop() const {
    if (AudioSource) AudioSource->Stop();
}

void SoundListSO::Describe(Fields& fields) {
    MySO::Describe(fields);
    fields.Optional("PlayType", PlayType);
    fields.Optional("Sounds", Sounds);
    fields.Optional("Loop", Loop);
}

Sound* SoundListSO::GetSound() {
    if (Sounds.empty()) return nullptr;
    if (PlayType == EnumPlayType::Random) return &Sounds[Random::Index(Sounds.size())];
    // `None` and `Only` both end here, with the first entry.
    if (PlayType != EnumPlayType::Sequentially) return &Sounds.front();
    const int index = GetNumSeq();
    // With three entries the picks are 0, 1 and 2; `_numSeq` is then 3, and the next `GetNumSeq`
    // wraps it to 0.
    _numSeq = index + 1;
    return &Sounds[index];
}

int SoundListSO::GetNumSeq() {
    // Wrapping on reading also keeps the position in range after `Sounds` has become shorter.
    if (_numSeq >= std::ssize(Sounds)) _numSeq = 0;
    return _numSeq;
}

Sound* SoundListSO::GetPlayableSound() {
    // The call is virtual, so a `SoundSO` records its index here too. A sequential choice moves on
    // even if the entry has no source.
    Sound* sound = GetSound();
    if (sound && sound->AudioSource) return sound;
    Log::Warning("Cannot play \"{}\": {}", Name, sound ? "no audio manager lists it" : "it has no entries");
    return nullptr;
}

void SoundListSO::PlaySound() {
    if (const Sound* sound = GetPlayableSound()) sound->AudioSource->Play();
}

void SoundListSO::PlayAlong(const ::AudioSource& leader, float seconds) {
    if (const Sound* sound = GetPlayableSound()) sound->AudioSource->PlayAlong(leader, seconds);
}

void SoundListSO::Stop() const { std::ranges::for_each(Sounds, &Sound::Stop); }
void SoundListSO::Pause() const { std::ranges::for_each(Sounds, &Sound::Pause); }
void SoundListSO::UnPause() const { std::ranges::for_each(Sounds, &Sound::UnPause); }

void SoundListSO::Mute(bool state) const {
    for (const Sound& sound : Sounds) {
        if (sound.AudioSource) sound.AudioSource->volume = state ? 0 : sound.Volume;
    }
}

}  // namespace MyLib
