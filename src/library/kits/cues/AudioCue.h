#pragma once

#include "engine/core/Component.h"
#include "library/kits/cues/AudioCueEventChannelSO.h"

namespace MyLib {

// Asks, on a channel, for one cue to be played where its object is.
class AudioCue : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAudioCue();
    void StopAudioCue();
    // Lets a looping cue play to its end.
    void FinishAudioCue();

private:
    void OnFirstFrame() override;
    void OnDisable() override { StopAudioCue(); }
    Routine PlayDelayed();

    AssetRef<AudioCueSO> _audioCue;
    bool _playOnStart = false;
    AssetRef<AudioCueEventChannelSO> _audioCueEventChannel;
    AssetRef<AudioConfigurationSO> _audioConfiguration;
    AudioCueKey controlKey = AudioCueKey::Invalid;
};

}  // namespace MyLib
