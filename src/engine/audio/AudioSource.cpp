/*
 * Keeps a list of playbacks, each with its own voice: at most one of the clip, and any number of
 * one-shots. Starting and pausing only change this list, while `End` orders a stop directly.
 * `GiveOrders` then compares what each playback should sound like with what was last ordered, and
 * sends the `AudioSystem` just the differences.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AppSlot.h"
#include "engine/core/Log.h"

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("output", output);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("panStereo", panStereo);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("ignoreListenerPause", ignoreListenerPause);
    fields.Action("Play", {this, &AudioSource::Play});
    fields.Action("Stop", {this, &AudioSource::Stop});
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// The start position is used up: after `SetPosition(3)` on a silent source, the first `Play`
// starts at 3 seconds and the next at 0.
void AudioSource::Play() { Restart(std::exchange(startSeconds, 0), nullptr); }

void AudioSource::PlayAlong(const AudioSource& leader, float seconds) {
    const Playback* led = leader.ClipPlayback();
    startSeconds = 0;
    // If the leader is not playing its clip, this source starts without one.
    Restart(seconds, led ? led->voice : nullptr);
}

void AudioSource::Restart(double seconds, std::shared_ptr<Voice> leader) {
    // The stop must be ordered before the playback is erased, as its voice is needed for that.
    // One-shots sound on.
    if (const Playback* playing = ClipPlayback()) End(*playing);
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    if (!clip) return;
    const SoundFile& file = clip->File();
    // Keeps the start within the file. With 88200 frames at 44100 per second, 1.5 seconds is frame
    // 66150, while 5 seconds is held to the last frame, 88199.
    const double position = std::clamp(std::round(seconds * file.sampleRate), 0.0, file.frames - 1.0);
    Begin({.voice = std::make_shared<Voice>(file, position), .leader = std::move(leader)});
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale) {
    if (shot) Begin({.voice = std::make_shared<Voice>(shot->File(), 0), .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Begin(Playback playback) {
    // A disabled source adds no playback, so callers cannot count on finding a new one afterwards.
    if (!IsEnabled() || !GetObject().IsActiveInTree()) return Log::Warning("The disabled {} cannot play", Path());
    playbacks.push_back(std::move(playback));
    AppSlot<AudioSystem>().Watch(*this);
}

void AudioSource::End(const Playback& playback) {
    // Without earlier orders, the mix has not been told of this voice and there is nothing to
    // stop.
    if (!playback.ordered) return;
    VoiceSettings settings = *playback.ordered;
    // Remembers a clip's voice that was sounding, to be named in the next orders of the voice that
    // follows it.
    if (!playback.isOneShot && settings.state == VoiceState::Playing) replaced = playback.voice;
    settings.state = VoiceState::Stopped;
    AppSlot<AudioSystem>().Order({playback.voice, settings});
}

void AudioSource::Stop() {
    for (const Playback& playback : std::exchange(playbacks, {})) End(playback);
    // Also forgets a position that was set for the next `Play`.
    startSeconds = 0;
}

void AudioSource::Pause() {
    for (Playback& playback : playbacks) playback.isPaused = true;
}

void AudioSource::UnPause() {
    for (Playback& playback : playbacks) playback.isPaused = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks, [](const Playback& one) { return !one.isPaused && !one.voice->HasEnded(); });
}

// The pointer leads into `playbacks` and is good only until that list changes.
const AudioSource::Playback* AudioSource::ClipPlayback() const {
    const auto found = std::ranges::find(playbacks, false, &Playback::isOneShot);
    return found == playbacks.end() || found->voice->HasEnded() ? nullptr : &*found;
}

float AudioSource::Position() const {
    const Playback* playing = ClipPlayback();
    return playing ? static_cast<float>(playing->voice->Seconds()) : startSeconds;
}

void AudioSource::SetPosition(float seconds) {
    startSeconds = seconds;
    const Playback* playing = ClipPlayback();
    if (!playing) return;
    // Copied out now, because `Play` changes the list that `playing` points into.
    const bool wasPaused = playing->isPaused;
    Play();
    // The new voice is then ordered without naming the old one as replaced.
    replaced = nullptr;
    // `Play` may have added nothing. If there is a clip playback, it is the last entry, as it was
    // just appended.
    if (ClipPlayback()) playbacks.back().isPaused = wasPaused;
}

VoiceSettings AudioSource::SettingsOf(const Playback& playback) const {
    const AudioSystem& system = AppSlot<AudioSystem>();
    // `ignoreListenerPause` exempts a source from the game's pause, but not from its own pause or
    // from suspension.
    const bool isHeld = playback.isPaused || system.IsSuspended() || (system.isPaused && !ignoreListenerPause);
    return {.state = isHeld ? VoiceState::Paused : VoiceState::Playing,
            .gain = mute ? 0 : Clamp01(volume) * playback.volumeScale * output.Gain(),
            .pitch = pitch,
            .pan = std::clamp(panStereo, -1.0f, 1.0f),
            .loop = loop && !playback.isOneShot};
}

bool AudioSource::GiveOrders() {
    std::erase_if(playbacks, [](const Playback& playback) { return playback.voice->HasEnded(); });
    for (Playback& playback : playbacks) {
        const VoiceSettings settings = SettingsOf(playback);
        // A playback without earlier orders compares as different from any settings, so its first
        // orders are always sent.
        if (playback.ordered == settings) continue;
        // The third value marks a voice's first orders. The leader is handed over once and then
        // let go.
        AppSlot<AudioSystem>().Order(
            {playback.voice, settings, !playback.ordered, replaced, std::exchange(playback.leader, nullptr)});
        playback.ordered = settings;
    }
    // Holds for one round of orders only.
    replaced = nullptr;
    // False once no playback is left, paused ones included.
    return !playbacks.empty();
}
