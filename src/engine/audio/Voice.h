#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/SoundFile.h"
#include "engine/core/Math.h"

class SoundStream;

enum class VoiceState { Playing, Paused, Stopped };

struct VoiceSettings {
    VoiceState state = VoiceState::Playing;
    float gain = 1, pitch = 1, pan = 0;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

// One playing of a sound file. Positions are in the file's frames; a negative one is a wait before the start.
class Voice {
public:
    Voice(SoundFile file, double position);
    ~Voice();

    // For any thread.

    const SoundFile& File() const { return file; }
    bool HasEnded() const { return hasEnded; }
    // Into the present pass.
    double Seconds() const;

    // For the mix.

    void Begin(const VoiceSettings& first);
    // Ramps to the new settings.
    void Change(const VoiceSettings& next) { settings = next; }
    // Before the first `Render`.
    void MoveTo(double newPosition);
    // Goes on exactly where the other is, which ends.
    void TakeOver(Voice& other);

    // It counts on through the passes of a loop.
    double Position() const { return position; }
    const VoiceSettings& Settings() const { return settings; }
    bool IsLooping() const { return settings.loop && settings.state == VoiceState::Playing && !hasEnded; }

    // Adds its sound to the frames.
    void Render(std::span<Vec2> frames);
    // Moves on as `Render` does, without decoding.
    void Skip(std::size_t frames);

private:
    // About 12 ms.
    static constexpr int RampFrames = 512;

    double Step() const;
    // Where it has to stop, which for a loop is nowhere.
    double EndPosition() const;
    // Lets a wait before the start pass, and answers how many of the frames are left.
    std::size_t SkipWait(std::size_t frames);
    void RampBy(std::size_t frames);
    void Publish(double end);

    const SoundFile file;
    std::unique_ptr<SoundStream> stream;
    VoiceSettings settings;
    double position;
    float gain = 0, pan = 0;
    // From 0 to `RampFrames`, apart from the gain so that voices paused together come to rest on the same sample.
    int fade = 0, fadeInRate = 1;

    std::atomic<double> publishedPosition;
    std::atomic<bool> hasEnded = false;
};
