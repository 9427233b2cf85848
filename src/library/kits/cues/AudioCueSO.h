#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace MyLib {

// Clips that stand in for one another, and the rule for choosing among them.
class AudioClipsGroup {
public:
    enum class SequenceMode { Random, RandomNoImmediateRepeat, Sequential };

    void Describe(Fields& fields);
    // None from a group without clips.
    AssetRef<AudioClip> GetNextClip();

    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
    std::vector<AssetRef<AudioClip>> audioClips;

private:
    int ChoosePosition() const;

    // -1 until the first choice.
    int _nextClipToPlay = -1, _lastClipPlayed = -1;
};

// A sound made of one clip from each of its groups.
class AudioCueSO : public Asset {
public:
    void Describe(Fields& fields) override;
    // The next clip of each group.
    std::vector<AssetRef<AudioClip>> GetClips();

    bool looping = false;

private:
    std::vector<AudioClipsGroup> _audioClipGroups;
};

}  // namespace MyLib
