#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHints.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

// Plays a clip until it is stopped, disabled or destroyed. Sources that start in one frame start on the same sample,
// and no start, stop or change of volume clicks.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    // From the beginning. A loop that is restarted near its loop point just carries on, and the loops that start
    // with it take its phase (see LoopSync.h).
    void Play();
    // From about `seconds` in, at the nearest sample that is in step with the leader's loop, as exactly as though
    // both had started together, however late the call comes (see LoopSync.h).
    void PlayAlong(const AudioSource& leader, float seconds);
    // Over whatever the source is playing.
    void PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // One-shots count too.
    bool IsPlaying() const;
    // In seconds into the clip.
    float Position() const;
    // While it is stopped, this is where the next `Play` starts.
    void SetPosition(float seconds);

    AssetRef<AudioClip> clip;
    AudioMixerGroup output;
    float volume = 1, pitch = 1;
    // From -1, left only, to 1, right only.
    float panStereo = 0;
    bool loop = false, mute = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;
    AudioHints hints;

private:
    friend class AudioSystem;

    struct Playback {
        std::shared_ptr<Voice> voice;
        float volumeScale = 1;
        bool isOneShot = false, isPaused = false;
        // What the mix was last told; nothing until the end of the frame that started it.
        std::optional<VoiceSettings> ordered;
        // The loop that it falls in with, until the mix has been told.
        std::shared_ptr<Voice> leader;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // The clip, in place of what it is playing.
    void Restart(double seconds, std::shared_ptr<Voice> leader);
    void Begin(Playback playback);
    void End(const Playback& playback);
    // That of `clip`, as against the one-shots; or null.
    const Playback* ClipPlayback() const;
    VoiceSettings SettingsOf(const Playback& playback) const;
    // Tells the mix what has changed. Answers false when nothing is left to play.
    bool GiveOrders();

    std::vector<Playback> playbacks;
    // The clip's voice that was stopped in this frame.
    std::shared_ptr<Voice> replaced;
    float startSeconds = 0;
};
