#pragma once

#include "engine/core/Math.h"
#include "library/kits/cues/AudioConfigurationSO.h"
#include "library/kits/cues/AudioCueKey.h"
#include "library/kits/cues/Responder.h"
#include "library/kits/descriptors/DescriptionBaseSO.h"

namespace MyLib {

using AudioCuePlayAction =
    Responder<AudioCueKey, const AssetRef<AudioCueSO>&, const AssetRef<AudioConfigurationSO>&, Vec3>;
using AudioCueStopAction = Responder<bool, const AudioCueKey&>;
using AudioCueFinishAction = Responder<bool, const AudioCueKey&>;

// Carries requests to whoever plays cues. One that nobody listens for is a warning, and answers `Invalid` or false.
class AudioCueEventChannelSO : public DescriptionBaseSO {
public:
    AudioCueKey RaisePlayEvent(const AssetRef<AudioCueSO>& cue, const AssetRef<AudioConfigurationSO>& configuration,
                               Vec3 position) const;
    bool RaiseStopEvent(const AudioCueKey& key) const;
    bool RaiseFinishEvent(const AudioCueKey& key) const;

    AudioCuePlayAction OnAudioCuePlayRequested;
    AudioCueStopAction OnAudioCueStopRequested;
    AudioCueFinishAction OnAudioCueFinishRequested;
};

}  // namespace MyLib
