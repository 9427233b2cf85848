/*
 * Follows audio cues from the choice of clips, through requests on an event channel, to emitters
 * that play, fade and report their end. The fixture writes the channel, a quiet configuration and
 * a four-group cue as content files, which the tests then load by name. Channel tests supply
 * handlers, or none, to see how a cue treats the answer. Emitter tests count end-of-sound
 * callbacks in `finished` while simulated time runs.
 */
#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "library/kits/cues/AudioCue.h"
#include "library/kits/cues/SoundEmitter.h"
#include "library/kits/cues/SoundEmitterVault.h"
#include "support/AppTest.h"

using namespace MyLib;
using testing::ElementsAre;

namespace {

class AudioCueTest : public AppTest {
protected:
    // The four groups cover a sequence, a default-mode choice of two, a single clip and an empty
    // group. Tests index the result of GetClips in this order.
    AudioCueTest() {
        WriteContent("channel.json", R"({"type": "MyLib.AudioCueEventChannelSO"})");
        WriteContent("quiet.json", R"({"type": "MyLib.AudioConfigurationSO", "Volume": 0.5, "PanStereo": -1,
            "_priorityLevel": "VeryLow"})");
        WriteContent("chime.json", R"({"type": "MyLib.AudioCueSO", "_audioClipGroups": [
            {"sequenceMode": "Sequential", "audioClips":
                ["sound/effects/praise-1.ogg", "sound/effects/praise-2.ogg", "sound/effects/praise-3.ogg"]},
            {"audioClips": ["sound/effects/click.ogg", "sound/effects/stick.ogg"]},
            {"audioClips": ["sound/effects/click.ogg"]},
            {}]})");
    }

    // Both arguments are spliced in ahead of further JSON, so one that is not empty must end with
    // a comma.
    AudioCue& PlaceCue(const std::string& fields = "", const std::string& components = "") {
        return Place(R"({"position": [2, 0], "components": {)" + components + R"("MyLib.AudioCue": {)" + fields +
                     R"("_audioCue": "chime.json", "_audioCueEventChannel": "channel.json"}}})")
            .Require<AudioCue>();
    }

    // The source is set to play on enabling, so that a test can see the emitter keep it silent
    // until asked.
    SoundEmitter& PlaceEmitter() {
        auto& emitter = Place(R"({"components": {"AudioSource": {"clip": "sound/loops/lumi.ogg", "playOnEnable": true},
            "MyLib.SoundEmitter": {}}})")
                            .Require<SoundEmitter>();
        emitter.OnSoundFinishedPlaying.Add(&owner, [this](Ref<SoundEmitter>) { ++finished; });
        return emitter;
    }

    // Allows 0.1 s each way: for 0.5, no callback may come in the first 0.4 s and exactly one must
    // have come by 0.6 s. Resetting the count lets a test call this repeatedly.
    void ExpectToFinishIn(double seconds) {
        finished = 0;
        RunSeconds(seconds - 0.1);
        EXPECT_EQ(finished, 0);
        RunSeconds(0.2);
        EXPECT_EQ(finished, 1);
    }

    static const AudioConfigurationSO& Quiet() { return *Content::Load<AudioConfigurationSO>("quiet.json"); }

    const AssetRef<AudioClip> tune = Content::Load<AudioClip>("sound/effects/ending-1.ogg");
    int finished = 0;
};

TEST_F(AudioCueTest, EachGroupChoosesByItsOwnRule) {
    AssetRef<AudioClip> last;
    for (int i = 0; i < 12; ++i) {
        // The cue is loaded again each round, yet its sequence moves on, so the position outlasts
        // a single load.
        const auto clips = Content::Load<AudioCueSO>("chime.json")->GetClips();
        ASSERT_EQ(clips.size(), 4u);
        EXPECT_EQ(clips[0]->FileName(), fmt::format("praise-{}", i % 3 + 1));
        // The exchange hands back the previous round's clip, so neighbouring rounds must differ.
        // The first round compares with an empty reference. The one-clip group below has to repeat
        // itself.
        EXPECT_NE(clips[1].Get(), std::exchange(last, clips[1]).Get());
        EXPECT_EQ(clips[2]->FileName(), "click");
        EXPECT_FALSE(clips[3]);
    }
}

TEST_F(AudioCueTest, RequestsCarryTheListenersKeyUntilOneIsRefused) {
    std::vector<std::string> requests;
    const auto answer = [&](std::string kind, bool isDone) {
        // The handler outlives this call, so it copies `kind` and `isDone` and shares just
        // `requests`.
        return [=, &requests](const AudioCueKey& key) {
            requests.push_back(fmt::format("{} {}", kind, key.Value));
            return isDone;
        };
    };
    auto& channel = *Content::Load<AudioCueEventChannelSO>("channel.json");
    channel.OnAudioCueFinishRequested = {&owner, answer("finish", true)};
    channel.OnAudioCueStopRequested = {&owner, answer("stop", false)};
    channel.OnAudioCuePlayRequested = {&owner, [&](const auto& cue, const auto&, Vec3 position) {
                                           requests.push_back(fmt::format("play at {:.0f}", position.x));
                                           return AudioCueKey{7, cue};
                                       }};

    AudioCue& cue = PlaceCue(R"("_playOnStart": true,)");
    // The play request comes about a second after the start. Stopping at 0.9 s finds no key yet
    // and so sends nothing.
    RunSeconds(0.9);
    cue.StopAudioCue();
    EXPECT_THAT(requests, testing::IsEmpty());
    RunSeconds(0.2);
    // An accepted finish leaves the key in place, so disabling still sends "stop 7". That one is
    // refused, and the last finish then has no key to send.
    cue.FinishAudioCue();
    cue.SetEnabled(false);
    cue.FinishAudioCue();
    EXPECT_THAT(requests, ElementsAre("play at 2", "finish 7", "stop 7"));
}

TEST_F(AudioCueTest, OnlyATaggedColliderThatEntersAsksAndNobodyAnswers) {
    const std::string triangle = R"("PolygonCollider": {"paths": [[[0, 0], [1, 0], [0, 1]]]})";
    AudioCue& cue = PlaceCue("", triangle + R"(, "Trigger": {}, "MyLib.AudioCueOnEnter": {},)");
    // This untagged collider lies right on the trigger from the beginning, yet adds nothing to the
    // counts.
    Place(R"({"position": [2, 0], "components": {)" + triangle + "}}");
    Object& player = Place(R"({"tag": "Player", "components": {)" + triangle + "}}");

    // At the first place only their boxes overlap.
    const std::pair<Vec2, int> steps[] = {{{2.6f, 0.6f}, 0}, {{2.3f, 0.3f}, 1}, {{2, 0}, 1}, {{5, 0}, 1}, {{2, 0}, 2}};
    // Measured from the trigger's corner at (2, 0), its slanted edge is x + y = 1. The player's
    // corner first lies at 0.6 + 0.6 = 1.2, outside, then at 0.3 + 0.3 = 0.6, inside. Staying or
    // leaving adds no request, but coming back from 5 does.
    for (const auto& [place, requests] : steps) {
        player.SetPosition({place, 0});
        RunFrames(3);
        EXPECT_EQ(Logged("An AudioCue play event was requested  for chime, but nobody picked it up."), requests);
    }
    // Since nobody answered, the cue holds no key and asks for no stop.
    cue.StopAudioCue();
    EXPECT_EQ(Logged("stop event"), 0);
}

TEST_F(AudioCueTest, AnAppliedConfigurationIsHeard) {
    const auto& source = Place(R"({"components": {"MyLib.AudioConfigApplier": {"config": "quiet.json"},
        "AudioSource": {"clip": "sound/effects/ending-1.ogg", "playOnEnable": true}}})")
                             .Require<AudioSource>();
    RunFrames();
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_EQ(source.hints.priority, 256);

    std::vector<std::int16_t> samples(Audio::SampleRate);
    Audio::Render(samples);
    int peaks[2] = {};
    // Samples alternate between left and right. A pan of -1 must leave the right peak at 0 while
    // the left is still heard at half volume.
    for (std::size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max<int>(peaks[i % 2], samples[i]);
    EXPECT_THAT(peaks, ElementsAre(testing::Gt(500), 0));
}

TEST_F(AudioCueTest, AnEmitterTellsOnceOfTheEndOfAClipOrOfAFinishedLoop) {
    SoundEmitter& emitter = PlaceEmitter();
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.PlayAudioClip(tune, Quiet(), false);
    // On a clip that does not loop, this neither ends the sound early nor causes a second
    // callback.
    emitter.Finish();
    ExpectToFinishIn(tune->Length());

    emitter.PlayAudioClip(tune, Quiet(), true);
    RunSeconds(tune->Length() + 1);
    emitter.Finish();
    // One second of the second round has passed, so the finished loop plays out the remaining
    // Length - 1.
    ExpectToFinishIn(tune->Length() - 1);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(AudioCueTest, MusicFadesInFromItsStartTimeResumesWherePausedAndFadesOut) {
    SoundEmitter& emitter = PlaceEmitter();
    const auto& source = emitter.GetObject().Require<AudioSource>();
    emitter.FadeMusicIn(tune, Quiet(), 0.5f, 1);
    EXPECT_EQ(source.volume, 0);
    RunSeconds(0.5);
    EXPECT_EQ(source.volume, 0.5f);

    emitter.Pause();
    RunSeconds(1);
    emitter.Resume();
    // Playback began at 1 and ran for 0.5 s, which gives 1.5. Had the paused second counted, the
    // result would be near 2.5.
    EXPECT_NEAR(emitter.FadeMusicOut(0.5f), 1.5, 0.05);
    ExpectToFinishIn(0.5);
    EXPECT_EQ(source.volume, 0);
}

TEST_F(AudioCueTest, TheVaultKeepsEmittersByValueAndCue) {
    const auto cue = Content::Load<AudioCueSO>("chime.json");
    SoundEmitter& emitter = PlaceEmitter();
    SoundEmitterVault vault;
    const AudioCueKey first = vault.Add(cue, {}), second = vault.Add(cue, {emitter});
    EXPECT_TRUE(vault.Remove(first));
    EXPECT_FALSE(vault.Remove(first));

    SoundEmitterVault::Emitters found;
    EXPECT_TRUE(vault.Get(second, found));
    EXPECT_THAT(found, ElementsAre(Ref(emitter)));
    // Both halves of a key must match: the right value with another cue fails. `found` still held
    // the emitter, so this also shows that a failed Get empties it.
    EXPECT_FALSE(vault.Get({second.Value, MakeAsset<AudioCueSO>()}, found));
    EXPECT_TRUE(found.empty());
}

}  // namespace
