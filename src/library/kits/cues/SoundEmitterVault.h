#pragma once

#include <vector>

#include "library/kits/cues/AudioCueKey.h"

namespace MyLib {

class SoundEmitter;

// Remembers which emitters play under which key.
class SoundEmitterVault {
public:
    using Emitters = std::vector<Ref<SoundEmitter>>;

    // A key that it has not given out before.
    AudioCueKey GetKey(AssetRef<AudioCueSO> cue) { return {_nextUniqueKey++, std::move(cue)}; }
    void Add(AudioCueKey key, Emitters emitters);
    AudioCueKey Add(AssetRef<AudioCueSO> cue, Emitters emitters);

    // These answer false, and `Get` gives no emitters, where there is no such entry.
    bool Get(const AudioCueKey& key, Emitters& emitters) const;
    bool Remove(const AudioCueKey& key) { return RemoveAt(IndexOf(key)); }
    bool RemoveAt(int index);

private:
    // -1 for an unknown key.
    int IndexOf(const AudioCueKey& key) const;

    int _nextUniqueKey = 0;
    // These two are parallel.
    std::vector<AudioCueKey> _emittersKey;
    std::vector<Emitters> _emittersList;
};

}  // namespace MyLib
