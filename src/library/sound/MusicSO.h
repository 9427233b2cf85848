#pragma once

#include "library/sound/Sound.h"

namespace MyLib {

enum class EnumMusicType { None, SFX_BG, SFX_Ingame };

// A piece of music for the library's `AudioManager`.
class MusicSO : public SoundListSO {
public:
    void Describe(Fields& fields) override;
    void RenameSO() override;

    EnumMusicType MusicType = EnumMusicType::None;
};

}  // namespace MyLib
