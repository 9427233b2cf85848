/*
 * Stores three on/off switches through `PrefManager` and tells listeners when sound or music
 * changes. A change flips the stored value, reads it back and raises the event with that result,
 * so a listener that asks for the state already sees the new one. The events live in an `AppSlot`
 * and need no instance of the class.
 */
#include "library/settings/SettingsManager.h"

#include "library/PrefManager.h"

namespace MyLib {

namespace {

constexpr const char *SoundKey = "SoundState", *MusicKey = "MusicState", *VibrationKey = "VibrationState";

struct SwitchEvents {
    CallbackList<bool> sound, music, vibration;
};

bool IsOn(const char* key) { return PrefManager::GetBool(key, true); }

// Answers with the new value.
bool Flip(const char* key) {
    // A key that was never written reads as on, so its first flip stores false.
    PrefManager::SetBool(key, !IsOn(key));
    return IsOn(key);
}

}  // namespace

bool SettingsManager::SoundState() { return IsOn(SoundKey); }
bool SettingsManager::MusicState() { return IsOn(MusicKey); }
bool SettingsManager::VibrationState() { return IsOn(VibrationKey); }

void SettingsManager::ChangeSoundState() { SoundStateChanged().Raise(Flip(SoundKey)); }
void SettingsManager::ChangeMusicState() { MusicStateChanged().Raise(Flip(MusicKey)); }
void SettingsManager::ChangeVibrationState() { Flip(VibrationKey); }

CallbackList<bool>& SettingsManager::SoundStateChanged() { return AppSlot<SwitchEvents>().sound; }
CallbackList<bool>& SettingsManager::MusicStateChanged() { return AppSlot<SwitchEvents>().music; }
CallbackList<bool>& SettingsManager::VibrationStateChanged() { return AppSlot<SwitchEvents>().vibration; }

}  // namespace MyLib
