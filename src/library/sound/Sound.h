#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "library/MySO.h"

namespace MyLib {

// How an asset chooses the entry that it plays next.
enum class EnumPlayType { None, Only, Random, Sequentially };

// One clip of a sound or music asset. Without a source, every operation does nothing.
struct Sound {
    void Describe(Fields& fields);

    // Gives the entry a new source on that object.
    void AddSource(Object& holder, bool loop);
    void Pause() const;
    void UnPause() const;
    void Stop() const;

    AssetRef<::AudioClip> AudioClip;
    float Volume = 1;
    float Pitch = 1;
    Ref<::AudioSource> AudioSource;
};

// What sound and music assets share: a list of entries, and a rule for choosing one.
// The entries get their sources from the `AudioManager` that lists the asset.
class SoundListSO : public MySO {
public:
    void Describe(Fields& fields) override;

    // The next entry by `PlayType`; null when there are none.
    virtual Sound* GetSound();
    // The position that `Sequentially` takes next.
    int GetNumSeq();
    // Plays the next entry from its beginning.
    void PlaySound();
    // Plays the next entry in step with another loop, as `AudioSource::PlayAlong` does.
    void PlayAlong(const ::AudioSource& leader, float seconds);

    // These act on all entries.
    void Stop() const;
    void Pause() const;
    void UnPause() const;
    // Unmuting goes back to each entry's own `Volume`.
    void Mute(bool state) const;

    EnumPlayType PlayType = EnumPlayType::Only;
    std::vector<Sound> Sounds;
    bool Loop = false;

protected:
    SoundListSO() = default;
    // `GetSound`, but null and a warning for an entry that has no source.
    Sound* GetPlayableSound();

private:
    int _numSeq = 0;
};

}  // namespace MyLib
