#pragma once

#include <string>
#include <vector>

#include "library/MonoSingleton.h"
#include "library/sound/MusicSO.h"
#include "library/sound/SoundSO.h"

namespace MyLib {

// Gives the sound and music assets that it lists their sources, which last as long as it does.
// It also plays them by type or by name: the first asset that matches, if the `SettingsManager`'s switch is on.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    void Describe(Fields& fields) override;

    // By type it is a one-shot; by name the source starts again.
    static void PlaySound(EnumSoundType type);
    static void PlaySound(const std::string& name);
    static void PlayOneShot(const std::string& name);
    // Plays, and then ignores such calls, of any type, for that many seconds.
    static void DelayPlaySound(EnumSoundType type, float timeDelay);
    static void PauseSound(EnumSoundType type);
    static void PauseSound(const std::string& name);
    static void UnPauseSound(EnumSoundType type);
    static void UnPauseSound(const std::string& name);
    // These stop every asset that matches.
    static void StopSound();
    static void StopSound(EnumSoundType type);
    static void StopSound(const std::string& name);

    // In place of the music that plays.
    static void PlayMusic(EnumMusicType type);
    static void PlayMusic(const std::string& name);
    static void StopMusic();
    static void StopMusic(EnumMusicType type);
    static void StopMusic(const std::string& name);
    static void PauseMusic();
    static void UnPauseMusic();

    static void ChangeVolume(bool isMute);
    void ChangeSoundState(bool state);
    void ChangeMusicState(bool state);

private:
    void OnCreate() override;
    void OnFrame() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    // The instance's; none once the application quits.
    static std::vector<AssetRef<SoundSO>> Sounds();
    static std::vector<AssetRef<MusicSO>> Musics();

    std::vector<AssetRef<SoundSO>> _sounds;
    std::vector<AssetRef<MusicSO>> _musics;
};

}  // namespace MyLib
