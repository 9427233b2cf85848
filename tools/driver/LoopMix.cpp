/*
 * Works out from the sound files what the named loops add up to and compares it with what was
 * heard. The constructor fixes the starting sample, and `Compare` walks on from there, keeping its
 * place in `compared` between calls.
 */
#include "LoopMix.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundStream.h"
#include "library/sound/SoundSO.h"

namespace {

constexpr float FullScale = 32767;
// Room for rounding, and far less than a loop that is off by one sample would differ.
constexpr float Tolerance = 2;

}  // namespace

LoopMix::LoopMix(const std::vector<std::string>& names) {
    std::int64_t longest = 0;
    for (const std::string& name : names) {
        const MyLib::Sound& sound = Content::Load<MyLib::SoundSO>("data/loops/" + name + ".json")->Sounds.at(0);
        const SoundFile& file = sound.AudioClip->File();
        loops.push_back(std::make_unique<SoundStream>(file));
        // Only the longest loop sets the start: a shorter one's position would not tell how often
        // it has already run within the longest.
        if (file.frames <= longest) continue;
        longest = file.frames;
        start = std::llround(static_cast<double>(sound.AudioSource->Position()) * file.sampleRate);
    }
}

LoopMix::~LoopMix() = default;

void LoopMix::Compare(std::span<const std::int16_t> heard) {
    for (std::size_t i = 0; i < heard.size(); i += 2, ++compared) {
        Vec2 expected(0);
        for (const auto& loop : loops) expected += loop->At(start + compared) * FullScale;
        // The distance spans both channels: 1 off in each is about 1.41 and passes, while 2 and 1
        // off is about 2.24 and fails.
        if (glm::distance(expected, Vec2(heard[i], heard[i + 1])) <= Tolerance) continue;
        throw std::runtime_error(fmt::format("after {:.3f} s the mix has the sample {}, and those loops {:.0f}",
                                             static_cast<double>(compared) / Audio::SampleRate, heard[i], expected.x));
    }
}
