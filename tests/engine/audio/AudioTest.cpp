/*
 * Compares mixed samples with the recordings they should come from, and checks ramps, loudness,
 * timing without a listener, output devices and faulty clips. Most tests change sources, let a
 * frame pass the changes on, render the mix in pieces and append its left channel to one
 * recording, whose index is therefore the frame number of the mix. A test that relaunches has to
 * clear that recording, or the two no longer agree.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Random.h"
#include "support/AppTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Samples = std::vector<std::int16_t>;

constexpr int Second = Audio::SampleRate;
constexpr const char *Flute = "sound/loops/pippo.ogg", *Bass = "sound/loops/hoplo.ogg";
constexpr const char *Horn = "sound/loops/wubo.ogg", *HalfDrum = "sound/loops/puffo.ogg";

// The left channel of a file, read straight through, on the scale of the mixed samples.
std::vector<float> Decode(const AudioClip& clip) {
    SoundStream stream(clip.File());
    std::vector<float> samples;
    for (std::int64_t i = 0; i < clip.File().frames; ++i) samples.push_back(stream.At(i).x * 32767);
    return samples;
}

class AudioTest : public AppTest {
protected:
    // A loop as it should sound: repeating from frame `origin` of the recording, and heard from frame `from` on.
    struct Expected {
        AudioSource* source;
        int origin = 0, from = 0;
    };

    static AudioSource& Loop(const std::string& path) {
        auto& source = Object::Create("Source").Add<AudioSource>();
        source.clip = Content::Load<AudioClip>(path);
        source.loop = true;
        return source;
    }

    // A clip that stays at half of full scale for a second, so that every ramp shows as it is.
    AudioSource& Steady() {
        // The length is given because the header contains zero bytes, at which a plain literal
        // would end.
        const std::string header(".snd\0\0\0\x18\xff\xff\xff\xff\0\0\0\x02\0\0\xac\x44\0\0\0\x01", 24);
        // A sample of 0x40 is 64 out of 128, which gives the level of 16384 on the 16-bit scale.
        WriteContent("steady.au", header + std::string(Second, '\x40'));
        return Loop("steady.au");
    }
    static constexpr int SteadyLevel = 16384;

    // All the sources restart within one frame, so the mix learns of them together.
    static void Restart(std::initializer_list<AudioSource*> sources) {
        for (AudioSource* source : sources) {
            source->Stop();
            source->Play();
        }
    }

    // Ends the frame, and records the left channel until the recording is this long, in pieces of uneven size.
    void ListenUntil(int length) {
        // Changes made to the sources reach the mix with a frame, so it has to run before anything
        // is rendered.
        RunFrames();
        while (std::ssize(heard) < length) {
            // Two samples make a frame, left and then right. The piece is cut to what is still
            // missing, so the recording ends at exactly the wanted length.
            Samples piece(2 * std::min<std::size_t>(Random::Range(1, 3000), length - heard.size()));
            Audio::Render(piece);
            for (std::size_t i = 0; i < piece.size(); i += 2) heard.push_back(piece[i]);
        }
    }
    void ListenFor(int frames) { ListenUntil(static_cast<int>(heard.size()) + frames); }

    // The worst sample from `first` on, leaving out each loop's fade-in.
    float WorstError(int first, std::initializer_list<Expected> loops) const {
        std::vector<float> errors(heard.begin(), heard.end());
        for (const Expected& loop : loops) {
            const std::vector<float> sound = Decode(*loop.source->clip);
            for (std::size_t i = loop.from; i < errors.size(); ++i)
                errors[i] -= sound[(i - loop.origin) % sound.size()];
        }
        // Runs only after all loops are subtracted, since a later subtraction would fill the
        // cleared samples again. A loop heard from its beginning fades in over 32 samples, and one
        // that joins midway over 512.
        for (const Expected& loop : loops)
            std::fill_n(errors.begin() + loop.from, loop.from == loop.origin ? 32 : 512, 0);
        const auto [low, high] = std::minmax_element(errors.begin() + first, errors.end());
        return std::max(-*low, *high);
    }

    int SteepestStep() const {
        int steepest = 0;
        // Starts at 100 to leave out the quick start, which rises by about 16384 / 32 = 512 a
        // sample.
        for (std::size_t i = 100; i < heard.size(); ++i)
            steepest = std::max(steepest, std::abs(heard[i] - heard[i - 1]));
        return steepest;
    }

    Samples heard;
};

TEST_F(AudioTest, LoopsRestartedByEarlyAndLateFramesSoundUnbrokenAndNewcomersFallIn) {
    // The frames that restart the loops come 9000 samples late, equally early, or a single sample
    // late.
    for (const int lateness : {9000, -9000, 1}) {
        Relaunch();
        heard.clear();
        AudioSource &flute = Loop(Flute), &bass = Loop(Bass), &drum = Loop(HalfDrum), &horn = Loop(Horn);
        Restart({&flute, &bass});
        ListenUntil(4 * Second + lateness);
        Restart({&drum});
        ListenUntil(8 * Second + lateness);
        Restart({&horn, &flute, &bass, &drum});
        // Goes on restarting every four seconds, up to 10000 samples off. The origins expected
        // below stay the same, so none of these restarts may be heard.
        for (int half = 3; half < 9; ++half) {
            ListenUntil(half * 4 * Second + Random::Range(-10000, 10000));
            half % 2 ? Restart({&drum}) : Restart({&drum, &flute, &bass, &horn});
        }
        ListenFor(Second);
        // An early newcomer waits for the exact turn. A late one joins as if it had begun on time:
        // 9000 samples late, the drum is first heard 9000 samples into its loop.
        const int wait = std::max(lateness, 0);
        EXPECT_LT(
            WorstError(
                0, {{&flute}, {&bass}, {&drum, 4 * Second, 4 * Second + wait}, {&horn, 8 * Second, 8 * Second + wait}}),
            1)
            << lateness;
    }
}

TEST_F(AudioTest, AfterAStallTheLoopsStayTogetherAndRestartWithTheNextTurn) {
    AudioSource &flute = Loop(Flute), &drum = Loop(HalfDrum);
    Restart({&flute, &drum});
    ListenUntil(5 * Second);
    Restart({&drum});
    ListenUntil(9 * Second);
    // A restart of the drum alone, a whole second late, leaves it on its old beat beside the
    // flute.
    EXPECT_LT(WorstError(0, {{&flute}, {&drum}}), 1);
    Restart({&flute, &drum});
    ListenFor(Second);
    // Restarted together as late as this, both begin anew at once. The check begins 512 samples
    // later, past the change from the old loops.
    EXPECT_LT(WorstError(9 * Second + 512, {{&flute, 9 * Second, 9 * Second}, {&drum, 9 * Second, 9 * Second}}), 1);
}

TEST_F(AudioTest, MutedAndSkippedSoundComesBackOnTheRightSample) {
    for (const char* path : {HalfDrum, "sound/effects/drawing.ogg", "sound/effects/ending-1.ogg"}) {
        Relaunch();
        heard.clear();
        AudioSource& source = Loop(path);
        source.Play();
        ListenFor(100);
        for (int round = 0; round < 12; ++round) {
            source.mute = true;
            ListenFor(Random::Range(600, Second));
            const int skipped = Random::Range(0, 6 * Second);
            Audio::Skip(skipped);
            // Skipped frames are never rendered, so silence stands in for them and keeps the index
            // equal to the mix's frame.
            heard.resize(heard.size() + skipped);
            source.mute = false;
            ListenFor(3000);
            // Of the 3000 samples since the sound came back, the first 600 are left to its ramp.
            EXPECT_LT(WorstError(static_cast<int>(heard.size()) - 2400, {{&source}}), 1) << path;
        }
    }
}

TEST_F(AudioTest, EveryChangeIsRampedAndOnlyAStartIsQuick) {
    WriteContent("mixer.json", R"({"type": "AudioMixer", "groups": ["Music", "Sound"]})");
    const auto mixer = Content::Load<AudioMixer>("mixer.json");
    AudioSource& source = Steady();
    source.output = {mixer, "Music"};
    source.Play();
    ListenFor(1000);
    EXPECT_NEAR(heard[32], SteadyLevel, 1);

    // Each change builds on the ones before it, and its number is the share of the steady level
    // expected 1000 samples later. For example, -20 decibels is a factor of 0.1. Turning down
    // "Sound" must not touch this source, which plays through "Music".
    const std::pair<std::function<void()>, double> changes[] = {
        {[&] { source.volume = 0.5f; }, 0.5},
        {[&] { source.volume = 1, mixer->SetDecibels("Sound", -80); }, 1},
        {[&] { mixer->SetDecibels("Music", -80); }, 0},
        {[&] { mixer->SetDecibels("Music", -20); }, 0.1},
        {[&] { mixer->SetDecibels("Music", 0), source.Pause(); }, 0},
        {[&] { source.UnPause(); }, 1},
        {[&] { Audio::SetPaused(true); }, 0},
        {[&] { source.ignoreListenerPause = true; }, 1},
        {[&] { Audio::Suspend(true); }, 0},
        {[&] { Audio::Suspend(false), source.SetPosition(0.5f); }, 1},
        {[&] { source.GetObject().Destroy(); }, 0},
    };
    for (const auto& [change, level] : changes) {
        change();
        ListenFor(1000);
        EXPECT_NEAR(heard.back(), level * SteadyLevel, 1) << "by " << heard.size();
    }
    // The limit is 81 a sample, so going between silence and the full level takes more than 200
    // samples.
    EXPECT_LT(SteepestStep(), SteadyLevel / 200);
    EXPECT_FALSE(mixer->SetDecibels("Voices", 0));
}

TEST_F(AudioTest, TooLoudAMixIsTurnedDownUntilItIsQuietAgain) {
    AudioSource& source = Steady();
    // Eight times half of full scale is four times what a sample can hold.
    for (int i = 0; i < 8; ++i) source.PlayOneShot(source.clip);
    ListenFor(2000);
    EXPECT_THAT(heard.back(), testing::AllOf(testing::Gt(30000), testing::Lt(32767)));
    source.volume = 1.0f / 8;
    ListenFor(Second / 2);
    // At an eighth of the volume the eight sounds add up to the steady level again, and the mix
    // must have returned to its full gain by then.
    EXPECT_NEAR(heard.back(), SteadyLevel, 1);
}

TEST_F(AudioTest, UnheardSourcesEndWithRealTimeAndTheirPitch) {
    // Nothing is rendered in this test, so the position can move only with the frames, and real
    // time has to count although game time stands still.
    Time::SetScale(0);
    AudioSource& source = Steady();
    source.loop = false;
    source.pitch = 2;
    source.Play();
    RunSeconds(0.25);
    app->SetPaused(true);
    app->SetPaused(false);
    app->RunFrame(30);
    // At double pitch 0.25 seconds play half of the clip. The long frame after the pause may add
    // no more than about one ordinary frame, 2 / 60 = 0.033.
    EXPECT_NEAR(source.Position(), 0.5, 0.04);
    RunSeconds(0.2);
    // The clip is at about 0.9 of its one second here, and past its end 0.1 seconds later.
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADeviceDrawsOnTheMixAndAMissingOneIsLoggedOnce) {
    for (const std::string driver : {"dummy", "absent"}) {
        Relaunch();
        // SDL picks its driver when the device is opened, so the variable has to be set before
        // that.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        Audio::OpenDevice();
        AudioSource& source = Loop(Flute);
        source.Play();
        // Frames that take no time move nothing on.
        for (int i = 0; i < 2000 && source.Position() == 0 && Logged("no sound device") == 0; ++i) {
            app->RunFrame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(source.Position() > 0, driver == "dummy");
        // Gives a repeated complaint the chance to show up in the count below.
        RunFrames(3);
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(Logged("no sound device"), 1);
}

// Its header is read while the game goes on loading, so the fault shows where the clip is first needed.
TEST_F(AudioTest, AClipThatIsNotSoundIsNamedWhereverItIsNeeded) {
    WriteContent("hum.ogg", "OggS, and no more");
    const AssetRef<AudioClip> clip = Content::Load<AudioClip>("hum.ogg");
    // Asked twice, because the fault must be reported again and not only on the first need.
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT([&] { clip->Length(); }, ThrowsMessage<ContentError>(HasSubstr("hum.ogg: ")));
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    source.clip = clip;
    EXPECT_THROW(source.Play(), ContentError);
}

}  // namespace
