/*
 * Passes play, stop and finish requests to the one responder set for each, and returns its answer
 * to the caller. Where none is set, or its owner is gone, it logs a warning and returns a failure
 * value, so a caller such as `AudioCue` need not know whether a player exists.
 */
#include "library/kits/cues/AudioCueEventChannelSO.h"

#include "engine/core/Log.h"

namespace MyLib {

namespace {

void WarnUnheard(const std::string& request) {
    Log::Warning(
        "An AudioCue {}, but nobody picked it up. Check why there is no AudioManager already loaded, "
        "and make sure it's listening on this AudioCue Event channel.",
        request);
}

}  // namespace

AudioCueKey AudioCueEventChannelSO::RaisePlayEvent(const AssetRef<AudioCueSO>& cue,
                                                   const AssetRef<AudioConfigurationSO>& configuration,
                                                   Vec3 position) const {
    // The key comes from the responder and not from the channel, which keeps no record of what
    // plays.
    if (OnAudioCuePlayRequested) return OnAudioCuePlayRequested(cue, configuration, position);
    // Reads the name off the cue, so the cue must be set even when nobody listens.
    WarnUnheard("play event was requested  for " + cue->FileName());
    return AudioCueKey::Invalid;
}

bool AudioCueEventChannelSO::RaiseStopEvent(const AudioCueKey& key) const {
    if (OnAudioCueStopRequested) return OnAudioCueStopRequested(key);
    WarnUnheard("stop event was requested");
    // `AudioCue` takes false as a sign to forget its key.
    return false;
}

bool AudioCueEventChannelSO::RaiseFinishEvent(const AudioCueKey& key) const {
    if (OnAudioCueFinishRequested) return OnAudioCueFinishRequested(key);
    WarnUnheard("finish event was requested");
    return false;
}

}  // namespace MyLib
