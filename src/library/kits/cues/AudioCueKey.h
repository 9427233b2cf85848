/*
 * Identifies one playing by a number and its cue, with equality for searching and a hash for use
 * in unordered containers.
 */
#pragma once

#include <functional>

#include "library/kits/cues/AudioCueSO.h"

namespace MyLib {

// Names one playing of a cue.
struct AudioCueKey {
    static const AudioCueKey Invalid;

    bool operator==(const AudioCueKey&) const = default;

    int Value = -1;
    AssetRef<AudioCueSO> AudioCue;
};

// Defined out here because the struct is still incomplete inside its own body. Its defaults give
// -1 and no cue, while `SoundEmitterVault` numbers its keys from 0 up.
inline const AudioCueKey AudioCueKey::Invalid;

}  // namespace MyLib

template <>
struct std::hash<MyLib::AudioCueKey> {
    std::size_t operator()(const MyLib::AudioCueKey& key) const {
        return std::hash<int>()(key.Value) ^ std::hash<const void*>()(key.AudioCue.Get());
    }
};
