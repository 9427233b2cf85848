/*
 * Turns posted orders into changes of the voices, and the voices into 16-bit samples. `Render` and
 * `Skip` both take the waiting orders first, then move all voices on and drop those that ended.
 * The mixing lock guards the voices and the limiter's peak; the posting lock guards only the
 * queue.
 */
#include "engine/audio/Mix.h"

#include <array>
#include <utility>

#include "engine/audio/LoopSync.h"

namespace {

constexpr std::size_t BlockFrames = 1024;
constexpr float FullScale = 32767;

// The limiter leaves all below its knee untouched, and lets go of a peak over about a tenth of a second.
constexpr float Knee = 0.9f, Headroom = 0.09f;
constexpr float PeakDecay = 0.9999f;

}  // namespace

void Mix::Post(std::vector<VoiceOrder> orders) {
    if (orders.empty()) return;
    const std::scoped_lock lock(posting);
    posted.push_back(std::move(orders));
}

void Mix::TakeOrders() {
    std::unique_lock lock(posting);
    const auto taken = std::exchange(posted, {});
    // Released before the orders are carried out, so that a poster waits for the swap at most.
    lock.unlock();
    for (const auto& orders : taken) Carry(orders);
}

void Mix::Carry(const std::vector<VoiceOrder>& orders) {
    for (const VoiceOrder& order : orders) {
        order.isStart ? order.voice->Begin(order.settings) : order.voice->Change(order.settings);
    }
    // It must follow the new settings, so that a loop stopped in this batch leads nobody, and
    // precede the additions, so that `voices` holds only what was there before.
    SyncLoops(orders, voices);
    for (const VoiceOrder& order : orders) {
        if (order.isStart) voices.push_back(order.voice);
    }
    DropEnded();
}

void Mix::DropEnded() {
    std::erase_if(voices, [](const auto& voice) { return voice->HasEnded(); });
}

void Mix::Render(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(mixing);
    TakeOrders();
    while (!samples.empty() && !voices.empty()) {
        const std::size_t count = std::min(samples.size(), 2 * BlockFrames);
        RenderBlock(samples.first(count));
        samples = samples.subspan(count);
    }
    std::ranges::fill(samples, 0);
    if (voices.empty()) recentPeak = 0;
}

void Mix::RenderBlock(std::span<std::int16_t> samples) {
    std::array<Vec2, BlockFrames> block{};
    const std::span frames(block.data(), samples.size() / 2);
    for (const auto& voice : voices) voice->Render(frames);
    DropEnded();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Vec2 scaled = Limit(frames[i]) * FullScale;
        samples[2 * i] = static_cast<std::int16_t>(RoundToInt(scaled.x));
        samples[2 * i + 1] = static_cast<std::int16_t>(RoundToInt(scaled.y));
    }
}

Vec2 Mix::Limit(Vec2 frame) {
    recentPeak = std::max({std::abs(frame.x), std::abs(frame.y), recentPeak * PeakDecay, Knee});
    if (recentPeak == Knee) return frame;
    // Both channels get one factor, which keeps the balance. A peak of 1.2 comes out just under
    // 0.99, so the scaled sample fits 16 bits.
    return frame * (Knee + Headroom * std::tanh((recentPeak - Knee) / Headroom)) / recentPeak;
}

void Mix::Skip(std::size_t frames) {
    const std::scoped_lock lock(mixing);
    TakeOrders();
    for (const auto& voice : voices) voice->Skip(frames);
    DropEnded();
    recentPeak = 0;
}
