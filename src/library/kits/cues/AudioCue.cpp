/*
 * Requests a cue on an event channel and keeps the key that comes back, which stop and finish
 * requests need later. Playing starts on demand, or by itself a moment after the first frame if
 * content asks for that.
 */
#include "library/kits/cues/AudioCue.h"

#include "engine/assets/Fields.h"

namespace MyLib {

namespace {

constexpr float StartDelay = 1;

}  // namespace

void AudioCue::Describe(Fields& fields) {
    fields.Required("_audioCue", _audioCue);
    fields.Optional("_playOnStart", _playOnStart);
    fields.Required("_audioCueEventChannel", _audioCueEventChannel);
    fields.Optional("_audioConfiguration", _audioConfiguration);
}

void AudioCue::OnFirstFrame() {
    if (_playOnStart) Start(PlayDelayed());
}

Routine AudioCue::PlayDelayed() {
    co_await GameSeconds(StartDelay);
    // Tested again because game time has passed since the first test.
    if (_playOnStart) PlayAudioCue();
}

void AudioCue::PlayAudioCue() {
    // Only the latest key is kept, so stopping and finishing act on the most recent playing.
    controlKey = _audioCueEventChannel->RaisePlayEvent(_audioCue, _audioConfiguration, GetObject().Position());
}

void AudioCue::StopAudioCue() {
    // Disabling the object also comes through here, so without this check a cue that never played
    // would still raise a request.
    if (controlKey == AudioCueKey::Invalid) return;
    // False means that the request found no taker. The key is then dropped, and the next call
    // returns at the check above.
    if (!_audioCueEventChannel->RaiseStopEvent(controlKey)) controlKey = AudioCueKey::Invalid;
}

void AudioCue::FinishAudioCue() {
    if (controlKey == AudioCueKey::Invalid) return;
    if (!_audioCueEventChannel->RaiseFinishEvent(controlKey)) controlKey = AudioCueKey::Invalid;
}

}  // namespace MyLib
