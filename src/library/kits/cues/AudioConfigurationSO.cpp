/*
 * Loads a reusable set of audio source settings from content and copies it onto a source.
 * `Describe` ties the fields to their content names, and `ApplyTo` writes some to the source's own
 * members and the rest as one bundle of hints. The copy is taken at the moment of the call, so a
 * later change here reaches a source only through another `ApplyTo`.
 */
#include "library/kits/cues/AudioConfigurationSO.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"

namespace MyLib {

void AudioConfigurationSO::Describe(Fields& fields) {
    fields.Optional("OutputAudioMixerGroup", OutputAudioMixerGroup);
    // Bound as the enum, while `ApplyTo` passes on the plain number from `Priority()`.
    fields.Optional("_priorityLevel", _priorityLevel);
    fields.Optional("Mute", Mute);
    fields.Optional("Volume", Volume);
    fields.Optional("Pitch", Pitch);
    fields.Optional("PanStereo", PanStereo);
    fields.Optional("ReverbZoneMix", ReverbZoneMix);
    fields.Optional("SpatialBlend", SpatialBlend);
    fields.Optional("RolloffMode", RolloffMode);
    fields.Optional("MinDistance", MinDistance);
    fields.Optional("MaxDistance", MaxDistance);
    fields.Optional("Spread", Spread);
    fields.Optional("DopplerLevel", DopplerLevel);
    fields.Optional("BypassEffects", BypassEffects);
    fields.Optional("BypassListenerEffects", BypassListenerEffects);
    fields.Optional("BypassReverbZones", BypassReverbZones);
    fields.Optional("IgnoreListenerVolume", IgnoreListenerVolume);
    fields.Optional("IgnoreListenerPause", IgnoreListenerPause);
}

// Overwrites the volume too, so a caller that wants another one must set it afterwards, as
// `SoundEmitter::FadeMusicIn` does. Clip, loop and playing position are left to the caller.
void AudioConfigurationSO::ApplyTo(AudioSource& audioSource) const {
    audioSource.output = OutputAudioMixerGroup;
    audioSource.mute = Mute;
    audioSource.volume = Volume;
    audioSource.pitch = Pitch;
    audioSource.panStereo = PanStereo;
    audioSource.ignoreListenerPause = IgnoreListenerPause;
    // Replaces the whole struct, so a hint not named here goes back to its default. The names must
    // stay in the order in which the struct declares them, and `Spread` needs its cast because
    // braces refuse to narrow an int to a float.
    audioSource.hints = {.priority = Priority(),
                         .spatialBlend = SpatialBlend,
                         .reverbZoneMix = ReverbZoneMix,
                         .dopplerLevel = DopplerLevel,
                         .spread = static_cast<float>(Spread),
                         .rolloffMode = RolloffMode,
                         .minDistance = MinDistance,
                         .maxDistance = MaxDistance,
                         .bypassEffects = BypassEffects,
                         .bypassListenerEffects = BypassListenerEffects,
                         .bypassReverbZones = BypassReverbZones,
                         .ignoreListenerVolume = IgnoreListenerVolume};
}

}  // namespace MyLib
