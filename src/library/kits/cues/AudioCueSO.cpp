/*
 * Picks the clips for one playing of a cue: each group gives one, chosen by its sequence mode. A
 * group remembers its last choice inside the asset, so everything that shares the asset also
 * shares its place in the sequence.
 */
#include "library/kits/cues/AudioCueSO.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace MyLib {

void AudioClipsGroup::Describe(Fields& fields) {
    fields.Optional("sequenceMode", sequenceMode);
    fields.Optional("audioClips", audioClips);
}

AssetRef<AudioClip> AudioClipsGroup::GetNextClip() {
    if (audioClips.empty()) return nullptr;
    // More than a shortcut: with a single clip, the no-repeat mode would find no other position
    // from the second choice on, and its loop would not end.
    if (audioClips.size() == 1) return audioClips.front();
    _lastClipPlayed = _nextClipToPlay = ChoosePosition();
    return audioClips[_nextClipToPlay];
}

int AudioClipsGroup::ChoosePosition() const {
    const int count = static_cast<int>(audioClips.size());
    // Starting from -1, three clips give 0, 1, 2 and then (2 + 1) % 3 = 0 again.
    if (sequenceMode == SequenceMode::Sequential) return (_nextClipToPlay + 1) % count;
    while (true) {
        const int position = Random::Range(0, count);
        // Plain random takes any draw, and the no-repeat mode draws again while it hits the last
        // position. Before the first choice that is -1, which no position equals.
        if (sequenceMode == SequenceMode::Random || position != _lastClipPlayed) return position;
    }
}

void AudioCueSO::Describe(Fields& fields) {
    fields.Optional("looping", looping);
    fields.Optional("_audioClipGroups", _audioClipGroups);
}

std::vector<AssetRef<AudioClip>> AudioCueSO::GetClips() {
    std::vector<AssetRef<AudioClip>> clips;
    // A group without clips adds an empty reference, so the entries stay in step with the groups.
    for (AudioClipsGroup& group : _audioClipGroups) clips.push_back(group.GetNextClip());
    return clips;
}

}  // namespace MyLib
