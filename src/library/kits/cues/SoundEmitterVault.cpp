/*
 * Keeps the emitters of each playing under its key, in two vectors where equal indices belong
 * together. Adding and removing therefore change both, and a lookup searches the keys in order.
 */
#include "library/kits/cues/SoundEmitterVault.h"

#include <algorithm>

namespace MyLib {

// Does not look for an existing entry. If a key is added twice, `Get` and `Remove` act on the
// earlier one.
void SoundEmitterVault::Add(AudioCueKey key, Emitters emitters) {
    _emittersKey.push_back(std::move(key));
    _emittersList.push_back(std::move(emitters));
}

AudioCueKey SoundEmitterVault::Add(AssetRef<AudioCueSO> cue, Emitters emitters) {
    const AudioCueKey key = GetKey(std::move(cue));
    Add(key, std::move(emitters));
    return key;
}

bool SoundEmitterVault::Get(const AudioCueKey& key, Emitters& emitters) const {
    const int index = IndexOf(key);
    // Overwritten on a miss as well, so that nothing from an earlier call is left in it.
    emitters = index < 0 ? Emitters() : _emittersList[index];
    return index >= 0;
}

bool SoundEmitterVault::RemoveAt(int index) {
    // Also catches the -1 that `IndexOf` gives for an unknown key, which is why `Remove` passes it
    // on unchecked.
    if (index < 0 || index >= std::ssize(_emittersKey)) return false;
    // Later entries move down by one, so an index from before a removal may no longer fit.
    _emittersKey.erase(_emittersKey.begin() + index);
    _emittersList.erase(_emittersList.begin() + index);
    return true;
}

int SoundEmitterVault::IndexOf(const AudioCueKey& key) const {
    const auto found = std::ranges::find(_emittersKey, key);
    return found == _emittersKey.end() ? -1 : static_cast<int>(found - _emittersKey.begin());
}

}  // namespace MyLib
