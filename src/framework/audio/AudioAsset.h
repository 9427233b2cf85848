#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioType.h"

// The clip of a type.
struct AudioData {
    void Describe(Fields& fields);

    AudioType audioType{};
    AssetRef<AudioClip> audioClip;
};

// The clips of a type, of which one is picked each time.
struct AudioContent {
    void Describe(Fields& fields);

    AudioType audioType{};
    std::vector<AssetRef<AudioClip>> audioClips;
};

// The clips of the named sounds. Of two entries for one type, the first holds.
class AudioAsset : public Asset {
public:
    void Describe(Fields& fields) override;

    // Call it before `GetClip`.
    void InitDic();
    // Empty, with an error in the log, for a type without a clip.
    AssetRef<AudioClip> GetClip(AudioType audioType) const;
    // Empty for a type without a list; throws for one whose list is empty.
    AssetRef<AudioClip> GetRandomClip(AudioType audioType) const;

private:
    std::vector<AudioData> audioDataSet;
    std::vector<AudioContent> audioRandomAsset;
    std::map<AudioType, AssetRef<AudioClip>> dicClips;
};
