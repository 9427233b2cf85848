#pragma once

#include "library/MonoSingleton.h"

namespace MyLib {

// Remembers how the three toggles of a settings panel stand.
class Settings : public MonoSingleton<Settings> {
public:
    void SoundState(bool isOn) { toggleButtonSound = isOn; }
    void MusicState(bool isOn) { toggleButtonMusic = isOn; }
    void VibrationState(bool isOn) { toggleButtonVibration = isOn; }

    bool toggleButtonSound = false, toggleButtonMusic = false, toggleButtonVibration = false;

private:
    void OnCreate() override {
        MonoSingleton::OnCreate();
        toggleButtonSound = toggleButtonMusic = toggleButtonVibration = false;
    }
};

}  // namespace MyLib
