#pragma once

#include "library/MonoSingleton.h"

namespace MyLib {

// The library's own three switches, which are on until they are changed. The game's are in `DataUser`.
class SettingsManager : public MonoSingleton<SettingsManager> {
public:
    static bool SoundState();
    static bool MusicState();
    static bool VibrationState();

    // Each flips its switch.
    static void ChangeSoundState();
    static void ChangeMusicState();
    static void ChangeVibrationState();

    // Raised with the new value; the last one never is.
    static CallbackList<bool>& SoundStateChanged();
    static CallbackList<bool>& MusicStateChanged();
    static CallbackList<bool>& VibrationStateChanged();
};

}  // namespace MyLib
