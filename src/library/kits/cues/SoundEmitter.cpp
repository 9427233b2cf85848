/*
 * Drives one audio source and raises an event when its sound is over. A clip that does not loop
 * gets a timer of its own length at once, a loop gets one only through `Finish`, and a fade-out
 * raises the event when its tween completes. `OnCreate` must run first, because the other methods
 * use the source that it finds.
 */
#include "library/kits/cues/SoundEmitter.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "library/kits/cues/AudioConfigurationSO.h"

namespace MyLib {

void SoundEmitter::Describe(Fields& fields) { fields.Event("OnSoundFinishedPlaying", OnSoundFinishedPlaying); }

void SoundEmitter::OnCreate() {
    _audioSource = GetObject().Require<AudioSource>();
    // A source that comes first on the object has started already.
    if (std::exchange(_audioSource->playOnEnable, false)) Stop();
}

void SoundEmitter::PlayAudioClip(AssetRef<AudioClip> clip, const AudioConfigurationSO& settings, bool hasToLoop,
                                 Vec3 position) {
    _audioSource->clip = std::move(clip);
    settings.ApplyTo(*_audioSource);
    GetObject().SetPosition(position);
    _audioSource->loop = hasToLoop;
    // The source may still hold a position from an earlier clip.
    _audioSource->SetPosition(0);
    _audioSource->Play();
    // A loop has no end of its own to wait for.
    if (!hasToLoop) Start(NotifyFinishedAfter(ClipLength()));
}

void SoundEmitter::FadeMusicIn(AssetRef<AudioClip> musicClip, const AudioConfigurationSO& settings, float duration,
                               float startTime) {
    PlayAudioClip(std::move(musicClip), settings, true);
    // `PlayAudioClip` has just applied the configured volume, so the zero must come after it. The
    // fade then climbs back to that volume.
    _audioSource->volume = 0;
    // In a clip of 60 seconds a start of 20 is used, while 75 leaves it at the 0 that
    // `PlayAudioClip` set.
    if (startTime <= ClipLength()) _audioSource->SetPosition(startTime);
    FadeVolume(settings.Volume, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
    // The source is not stopped here: the fade ends in silence and the event.
    FadeVolume(0, duration).OnComplete({this, &SoundEmitter::NotifyFinished});
    return _audioSource->Position();
}

void SoundEmitter::Finish() {
    // Clears the flag and tests its old value in one step, so a second call, or one on a clip that
    // does not loop, starts no further timer. At 12 seconds into a clip of 30, the timer runs for
    // 18.
    if (std::exchange(_audioSource->loop, false)) Start(NotifyFinishedAfter(ClipLength() - _audioSource->Position()));
}

void SoundEmitter::Resume() {
    _audioSource->UnPause();
    // Still silent after `UnPause` means that nothing was paused.
    if (!IsPlaying()) _audioSource->Play();
}

float SoundEmitter::ClipLength() const { return GetClip() ? GetClip()->Length() : 0; }

Tween SoundEmitter::FadeVolume(float end, float duration) {
    AudioSource& source = *_audioSource;
    return Tweens::To(
        source, [&source] { return source.volume; }, [&source](float volume) { source.volume = volume; }, end,
        duration);
}

Routine SoundEmitter::NotifyFinishedAfter(float seconds) {
    co_await GameSeconds(seconds);
    NotifyFinished();
}

}  // namespace MyLib
