#pragma once

#include "library/sound/Sound.h"

namespace MyLib {

enum class EnumSoundType {
    None,
    SFX_Click,
    SFX_Win,
    SFX_Lose,
    SFX_Done,
    SFX_Pause,
    SFX_Collect_Coin,
    SFX_Fire_Whoosh = 11,
    SFX_Show_Quest,
    SFX_Save_Her,
};

// A sound that whoever holds the asset can play. It goes through no mixer, so the player's switches do not reach it.
class SoundSO : public SoundListSO {
public:
    void Describe(Fields& fields) override;
    void RenameSO() override;
    Sound* GetSound() override;

    // The next entry, over whatever its source is playing.
    void PlayOneShot();
    void SetPitch(float pitch) const;
    // The position of the entry chosen last.
    int CurIndex() const { return _curIndex; }

    EnumSoundType SoundType = EnumSoundType::None;

private:
    int _curIndex = 0;
};

}  // namespace MyLib
