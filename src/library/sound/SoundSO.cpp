/*
 * Adds a sound type, one-shot playing and a memory of the entry chosen last to the shared list.
 */
#include "library/sound/SoundSO.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void SoundSO::Describe(Fields& fields) {
    SoundListSO::Describe(fields);
    fields.Optional("SoundType", SoundType);
}

void SoundSO::RenameSO() {
    if (SoundType != EnumSoundType::None) Name = EnumName(SoundType);
}

Sound* SoundSO::GetSound() {
    Sound* sound = SoundListSO::GetSound();
    // The base answers with a pointer into `Sounds`, so the difference is the entry's position.
    // `None` leaves the index as it was.
    if (sound && PlayType != EnumPlayType::None) _curIndex = static_cast<int>(sound - Sounds.data());
    return sound;
}

void SoundSO::PlayOneShot() {
    if (const Sound* sound = GetPlayableSound()) sound->AudioSource->PlayOneShot(sound->AudioClip);
}

void SoundSO::SetPitch(float pitch) const {
    for (const Sound& sound : Sounds) {
        if (sound.AudioSource) sound.AudioSource->pitch = pitch;
    }
}

}  // namespace MyLib
