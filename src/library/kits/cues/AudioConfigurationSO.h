/*
 * Declares a shareable asset of audio source settings with their defaults, and the enum limit that
 * belongs to its priority levels. Content fills the fields through `Describe`, and `ApplyTo` hands
 * them to a source.
 */
#pragma once

#include "engine/audio/AudioHints.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Names.h"

class AudioSource;

namespace MyLib {

// The settings of one audio source.
class AudioConfigurationSO : public Asset {
public:
    // The values are the priorities themselves and run backwards: the smaller the number, the
    // higher the priority.
    enum class PriorityLevel { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

    void Describe(Fields& fields) override;
    void ApplyTo(AudioSource& audioSource) const;

    int Priority() const { return static_cast<int>(_priorityLevel); }
    // Also takes a number that has no named level: 100 is stored as it is, and `Priority()` gives
    // 100 back.
    void SetPriority(int priority) { _priorityLevel = static_cast<PriorityLevel>(priority); }

    AudioMixerGroup OutputAudioMixerGroup;
    bool Mute = false;
    float Volume = 1, Pitch = 1, PanStereo = 0, ReverbZoneMix = 1, SpatialBlend = 1;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0.1f, MaxDistance = 50;
    int Spread = 0;
    float DopplerLevel = 1;
    bool BypassEffects = false, BypassListenerEffects = false, BypassReverbZones = false;
    bool IgnoreListenerVolume = false, IgnoreListenerPause = false;

private:
    PriorityLevel _priorityLevel = PriorityLevel::Standard;
};

}  // namespace MyLib

// One past the largest value, 256 + 1 = 257, and not the count of levels, because the values have
// gaps. A new level above `VeryLow` would have to take its place here.
template <>
inline constexpr int EnumLimit<MyLib::AudioConfigurationSO::PriorityLevel> =
    static_cast<int>(MyLib::AudioConfigurationSO::PriorityLevel::VeryLow) + 1;
