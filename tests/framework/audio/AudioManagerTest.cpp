/*
 * Plays music and sounds through the audio manager and judges the result by the rendered samples,
 * the number of its child sources and the log. Sound keeps running between checks, so tests that
 * need silence first skip ahead until earlier sounds have ended.
 */
#include "engine/audio/Audio.h"
#include "framework/audio/AudioManager.h"
#include "library/sound/SoundSO.h"
#include "support/ManagerTest.h"

namespace {

class AudioManagerTest : public ManagerTest {
protected:
    static AudioManager& Player() { return AudioManager::Instance(); }

    // Whether anything comes out of the mix in the next fifth of a second.
    bool IsHeard() {
        // A fifth of a second, times two for the left and right samples.
        std::vector<std::int16_t> samples(2 * Audio::SampleRate / 5);
        RunFrames();
        Audio::Render(samples);
        // Values up to 100 count as silence, so faint remains in the mix are not taken for a
        // sound.
        return std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > 100; });
    }
    void LetSoundsEnd() {
        RunFrames();
        // Has to outlast the sounds started before it. The frames that follow let the game notice
        // that they have ended.
        Audio::Skip(5 * Audio::SampleRate);
        RunFrames(2);
    }

    const AssetRef<AudioClip> menu = Content::Load<AudioClip>("sound/music/menu.ogg");
    const AssetRef<AudioClip> theme = Content::Load<AudioClip>("sound/music/tolvane.ogg");
};

TEST_F(AudioManagerTest, MusicChangesOnlyAfterAStop) {
    Player().PlayMusic(nullptr);
    Player().PlayMusic(menu);
    Player().PlayMusic(theme);
    // Playing null does not count as music, so menu could start without a stop. Theme was ignored,
    // because menu was already playing.
    EXPECT_EQ(Player().GetCurrentMusicClip(), menu);
    Player().StopMusic();
    Player().PlayMusic(theme);
    EXPECT_EQ(Player().GetCurrentMusicClip(), theme);
}

TEST_F(AudioManagerTest, NothingPlaysBeforeItIsInitialised) {
    // Placed by the test itself and left without initialisation. All three calls must then do
    // nothing, without an exception in the log.
    auto& fresh = Place(R"({"components": {"AudioSource": {}, "AudioManager": {"audioMixer": "data/mixer.json",
        "audioAsset": "data/audio.json", "audioPrefab": "templates/sound-source.json", "musicSource": "."}}})")
                      .Require<AudioManager>();
    fresh.PlayMusic(menu);
    fresh.PlaySound(AudioType::CLICK);
    fresh.PlayOnceShot(AudioType::CLICK);
    EXPECT_FALSE(IsHeard());
    EXPECT_EQ(Logged("[Exception]"), 0);
}

TEST_F(AudioManagerTest, EachSwitchSilencesItsOwnGroupAndNeitherTheStage) {
    Player().SetSound(false);
    Player().PlayOnceShot(AudioType::ChoosePen);
    Player().PlaySound(AudioType::CLICK);
    Player().PlaySoundRandom(AudioType::Praise);
    EXPECT_FALSE(IsHeard());
    Player().PlayMusic(menu);
    // Sounds are still off here, so what is heard is the music alone.
    EXPECT_TRUE(IsHeard());

    Player().SetMusic(false);
    LetSoundsEnd();
    EXPECT_FALSE(IsHeard());
    // A sound asset played directly belongs to neither group and is heard with both switches off.
    Content::Load<MyLib::SoundSO>("data/loops/lumi.json")->PlaySound();
    EXPECT_TRUE(IsHeard());
}

TEST_F(AudioManagerTest, SourcesAreReusedOnceTheyAreSilent) {
    const auto playTwo = [] {
        Player().PlaySound(AudioType::CLICK);
        Player().PlaySound(AudioType::Stick);
        return Player().GetObject().ChildCount();
    };
    const std::size_t before = Player().GetObject().ChildCount();
    EXPECT_EQ(playTwo(), before + 2);
    RunFrames();
    // One frame later the first two sounds are still playing, so two more sources are needed.
    EXPECT_EQ(playTwo(), before + 4);
    LetSoundsEnd();
    // Now all four are silent and two of them are used again, which leaves the count where it was.
    EXPECT_EQ(playTwo(), before + 4);
    EXPECT_TRUE(IsHeard());
}

TEST_F(AudioManagerTest, ATypeWithoutAClipIsLoggedAndSilent) {
    Player().PlaySound(AudioType::UiIntro);
    Player().PlaySoundRandom(AudioType::UiIntro);
    EXPECT_FALSE(IsHeard());
    // Both calls find no clip, but there is one message in all.
    EXPECT_EQ(Logged("Missing audio type :UiIntro"), 1);
}

}  // namespace
