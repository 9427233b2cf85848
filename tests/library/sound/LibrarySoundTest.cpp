/*
 * Plays sounds from assets that are written as JSON and handed to the audio manager. The manager
 * gives the entries their audio sources, so a test can see what plays through the assets that the
 * fixture holds. Without a placed manager those sources are missing, which is the subject of the
 * first test. Others check how a type, a name, the settings switches and a delay decide which
 * entry sounds, and the last one covers vibration.
 */
#include <fmt/core.h>

#include "engine/core/Device.h"
#include "library/PrefManager.h"
#include "library/settings/SettingsManager.h"
#include "library/settings/Vibration.h"
#include "library/sound/AudioManager.h"
#include "support/AppTest.h"

using MyLib::EnumSoundType;
using MyLib::SettingsManager;
using MyLib::SoundSO;
using testing::ElementsAre;

namespace {

class LibrarySoundTest : public AppTest {
protected:
    using Manager = MyLib::AudioManager;

    // The fields argument is a piece of JSON set between the name and the list of sounds, so it
    // needs at least one field and no comma at its ends. The first entry has a volume of 0.5, so a
    // test can tell its own volume from a full one.
    template <class T>
    AssetRef<T> Write(const std::string& name, const std::string& fields) {
        WriteContent(name + ".json", fmt::format(R"({{"type": "{}", "Name": "{}", {}, "Sounds": [
            {{"AudioClip": "sound/loops/lumi.ogg", "Volume": 0.5}}, {{"AudioClip": "sound/loops/okki.ogg"}}]}})",
                                                 TypeName<T>(), name, fields));
        return Content::Load<T>(name + ".json");
    }
    void PlaceManager() {
        // The order of the list matters: tap and tick share a type, and the first of them is the
        // one that plays for it.
        Place(R"({"components": {"MyLib.AudioManager": {"_sounds": ["tap.json", "tick.json"],
                                                        "_musics": ["tune.json"]}}})");
    }
    static bool IsPlaying(const MyLib::SoundListSO& asset, int entry = 0) {
        // The entry needs its audio source, so the manager must have been placed before this is
        // called.
        return asset.Sounds[entry].AudioSource->IsPlaying();
    }

    // These members write their files while the fixture is built, so the files exist before any
    // test places a manager that loads them.
    AssetRef<SoundSO> tap = Write<SoundSO>("tap", R"("SoundType": "SFX_Click", "PlayType": "Sequentially")");
    AssetRef<SoundSO> tick = Write<SoundSO>("tick", R"("SoundType": "SFX_Click", "Loop": true)");
    AssetRef<MyLib::MusicSO> tune = Write<MyLib::MusicSO>("tune", R"("MusicType": "SFX_BG")");
};

TEST_F(LibrarySoundTest, AnAssetWithoutSourcesOrEntriesOnlyWarns) {
    tap->PlaySound();
    tap->Mute(true);
    tap->Stop();
    SoundSO().PlayOneShot();
    // The two warnings come from playing tap without a source and from playing an asset with no
    // entries. Mute and Stop add none.
    EXPECT_EQ(Logged("Cannot play"), 2);
}

TEST_F(LibrarySoundTest, EntriesComeInTurnAndUnmuteToTheirOwnVolume) {
    PlaceManager();
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        tap->PlaySound();
        order.push_back(tap->CurIndex());
    }
    // With two entries played sequentially the third play wraps round to entry 0.
    EXPECT_THAT(order, ElementsAre(0, 1, 0));

    AudioSource& source = *tap->Sounds[0].AudioSource;
    Manager::ChangeVolume(true);
    EXPECT_EQ(source.volume, 0);
    Manager::ChangeVolume(false);
    // Unmuting restores the 0.5 from the asset; a plain reset to full volume would give 1.
    EXPECT_EQ(source.volume, 0.5f);
}

TEST_F(LibrarySoundTest, ADuplicateManagerLeavesTheSourcesAlone) {
    PlaceManager();
    // The second manager must not replace or strip the sources that the first one handed out, nor
    // lose the loop setting of tick.
    PlaceManager();
    tick->PlaySound();
    EXPECT_TRUE(IsPlaying(*tick));
    EXPECT_TRUE(tick->Sounds[0].AudioSource->loop);
}

TEST_F(LibrarySoundTest, ATypePlaysItsFirstAssetAndStopsThemAll) {
    PlaceManager();
    Manager::PlaySound(EnumSoundType::SFX_Click);
    EXPECT_TRUE(IsPlaying(*tap));
    EXPECT_FALSE(IsPlaying(*tick));
    // Starting tick by name gives the stop two playing assets of one type, so stopping just the
    // first would fail.
    Manager::PlaySound("tick");
    Manager::StopSound(EnumSoundType::SFX_Click);
    EXPECT_FALSE(IsPlaying(*tap) || IsPlaying(*tick));
}

TEST_F(LibrarySoundTest, TheSwitchesGateStopAndRestartTheirSounds) {
    PlaceManager();
    Manager::PlayMusic("tune");
    SettingsManager::ChangeMusicState();
    SettingsManager::ChangeSoundState();
    Manager::PlaySound(EnumSoundType::SFX_Click);
    EXPECT_FALSE(IsPlaying(*tune));
    // A sound refused by the switch must not use up a turn, so the sequence stays at its start.
    EXPECT_EQ(tap->GetNumSeq(), 0);

    SettingsManager::ChangeMusicState();
    SettingsManager::ChangeSoundState();
    // Turning the switches on again brings the tune back without another PlayMusic, and tap is
    // heard as well.
    EXPECT_TRUE(IsPlaying(*tune));
    EXPECT_TRUE(IsPlaying(*tap));
}

TEST_F(LibrarySoundTest, OneDelayedSoundStartsInEachWindow) {
    PlaceManager();
    // The sound starts at once and the delay then blocks further requests. At 0 s entry 0 plays,
    // at 0.3 s the request is dropped, and at 0.6 s the window of 0.5 s is over, so entry 1
    // starts.
    for (const bool hasSecondPlayed : {false, false, true}) {
        Manager::DelayPlaySound(EnumSoundType::SFX_Click, 0.5f);
        EXPECT_EQ(IsPlaying(*tap, 1), hasSecondPlayed);
        RunSeconds(0.3);
    }
}

TEST_F(LibrarySoundTest, VibrationIsOnUntilSwitchedOffAndCancelAlwaysGoesThrough) {
    for (const char* services : {R"({"platform": "android"})", "{}"}) {
        Relaunch(services);
        std::vector<int> rumbles;
        // The listener is added after the relaunch so that it sits on the device of the app now
        // running.
        Device::Current().rumble.Add(&owner, [&](int milliseconds) { rumbles.push_back(milliseconds); });
        MyLib::Vibration::Vibrate(40);
        MyLib::Vibration::SetIsVibrateEnable(false);
        MyLib::Vibration::Vibrate(50);
        MyLib::Vibration::Cancel();
        // The 50 is dropped because vibration is off by then, while Cancel arrives as a rumble of
        // 0 all the same.
        EXPECT_THAT(rumbles, ElementsAre(40, 0)) << services;
        // The switch is kept in the preferences, so without this the second round would begin with
        // vibration off and lose its 40.
        MyLib::PrefManager::Clear();
    }
}

}  // namespace
