/*
 * Plays one file into the mix, with a fractional position that advances by `Step` for each output
 * frame. `Render` and `Skip` let a wait pass first, then move the position and the ramps, and
 * finish in `Publish`, which shows the position to other threads and decides whether the voice has
 * ended. Gain and pan ramp towards the settings, while a separate fade handles starts, pauses and
 * stops.
 */
#include "engine/audio/Voice.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundStream.h"

namespace {

// A sound's own beginning is faded in this much faster: enough against a click, and too short to dull a drum.
constexpr int AttackRate = 16;

Vec2 Balance(float pan) { return glm::min(Vec2(1 - pan, 1 + pan), 1.0f); }

}  // namespace

Voice::Voice(SoundFile file, double position)
    : file(std::move(file)), position(position), publishedPosition(position) {}

Voice::~Voice() = default;

double Voice::Seconds() const {
    // A wait reads as 0, and 60000 in a loop of 48000 frames as 12000.
    return std::fmod(std::max(publishedPosition.load(), 0.0), static_cast<double>(file.frames)) / file.sampleRate;
}

void Voice::Begin(const VoiceSettings& first) {
    settings = first;
    // No ramp is needed here, as the fade of a new voice starts from 0.
    gain = first.gain;
    pan = first.pan;
    MoveTo(position);
}

void Voice::MoveTo(double newPosition) {
    position = newPosition;
    fadeInRate = position > 0 ? 1 : AttackRate;
}

// Both must play the same file, since the decoder moves across. The settings stay this voice's
// own, so gain and pan ramp on from the old values.
void Voice::TakeOver(Voice& other) {
    stream = std::move(other.stream);
    position = other.position;
    gain = other.gain;
    pan = other.pan;
    fade = other.fade;
    fadeInRate = other.fadeInRate;
    other.hasEnded = true;
}

double Voice::Step() const { return std::max(settings.pitch, 0.0f) * (1.0 * file.sampleRate / Audio::SampleRate); }

double Voice::EndPosition() const {
    if (settings.loop) return std::numeric_limits<double>::infinity();
    const auto length = static_cast<double>(file.frames);
    // The end of the present pass, so a loop that is switched off at 100000 of 48000 frames plays
    // on to 144000. Callers ask before they move: at exactly 48000 the answer is already 96000.
    return (std::floor(std::max(position, 0.0) / length) + 1) * length;
}

std::size_t Voice::SkipWait(std::size_t frames) {
    if (position >= 0 || settings.state != VoiceState::Playing) return frames;
    // From -100.5 at step 1, 101 of 1024 frames pass and the sound starts at 0.5 with 923 left. At
    // step 0 the quotient is infinite, and all the frames are waited.
    const double waited = std::min(std::ceil(-position / Step()), static_cast<double>(frames));
    position += waited * Step();
    return frames - static_cast<std::size_t>(waited);
}

void Voice::RampBy(std::size_t frames) {
    const int count = static_cast<int>(std::min<std::size_t>(frames, RampFrames));
    const float reach = static_cast<float>(count) / RampFrames;
    gain = std::clamp(settings.gain, gain - reach, gain + reach);
    pan = std::clamp(settings.pan, pan - reach, pan + reach);
    fade = std::clamp(fade + count * (settings.state == VoiceState::Playing ? fadeInRate : -1), 0, RampFrames);
    if (fade == RampFrames) fadeInRate = 1;
}

void Voice::Render(std::span<Vec2> frames) {
    if (gain == 0 && settings.gain == 0) return Skip(frames.size());
    const double step = Step(), end = EndPosition();
    for (Vec2& frame : frames.last(SkipWait(frames.size()))) {
        if (position >= end || (fade == 0 && settings.state != VoiceState::Playing)) break;
        if (!stream) stream = std::make_unique<SoundStream>(file);
        const auto index = static_cast<std::int64_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        Vec2 sound = stream->At(index);
        if (between > 0) sound = Lerp(sound, stream->At(index + 1), between);
        RampBy(1);
        frame += sound * Balance(pan) * (gain * static_cast<float>(fade) / RampFrames);
        position += step;
    }
    Publish(end);
}

void Voice::Skip(std::size_t frames) {
    const double end = EndPosition();
    frames = SkipWait(frames);
    // `Render` halts once the fade reaches 0, so a paused or stopped voice moves by no more frames
    // than its fade has left.
    if (settings.state != VoiceState::Playing) frames = std::min<std::size_t>(frames, fade);
    position += static_cast<double>(frames) * Step();
    RampBy(frames);
    Publish(end);
}

void Voice::Publish(double end) {
    publishedPosition = position;
    // A paused voice stays alive even at fade 0; a stopped one ends there.
    if (position < end && (settings.state != VoiceState::Stopped || fade > 0)) return;
    stream.reset();
    hasEnded = true;
}
