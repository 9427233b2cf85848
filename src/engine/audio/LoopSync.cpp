/*
 * Moves the loops that one batch of orders starts, after the orders have set every voice's state
 * and before the new voices join the mix. A first pass finds a shared phase; a second places
 * followers by their own leader, and other loops by a playing loop of twice their length or else
 * by that phase. Leaderless loops that start anywhere but at zero stay put.
 */
#include "engine/audio/LoopSync.h"

namespace {

constexpr double WindowSeconds = 0.25;

double Window(const SoundFile& file) { return WindowSeconds * file.sampleRate; }

// How far a position lies after the nearest loop point; negative before it.
double Phase(double position, const SoundFile& file) {
    return std::remainder(position, static_cast<double>(file.frames));
}

bool IsFollower(const VoiceOrder& order) {
    return order.isStart && order.voice->IsLooping() && order.leader && order.leader->IsLooping();
}

// Past the end of the loop is the same place in the next pass, and a long wait the same place in this one.
double InStep(const Voice& voice, const Voice& leader) {
    const SoundFile& file = voice.File();
    const auto beat = static_cast<double>(std::min(file.frames, leader.File().frames));
    const double asked = voice.Position();
    // The remainder is at most half a beat either way. With a beat of 48000, asked 60000 and the
    // leader at 130000, the gap of 70000 leaves 22000 and gives 82000: both are then 34000 into
    // the beat.
    const double position = asked + std::remainder(leader.Position() - asked, beat);
    // Whole passes are taken off until the wait is no longer than the window.
    return position - static_cast<double>(file.frames) * std::floor((position + Window(file)) / file.frames);
}

bool StartsLoop(const VoiceOrder& order) {
    return order.isStart && order.voice->IsLooping() && order.voice->Position() == 0;
}

// The earlier playing of the same loop that the order cuts off, or null.
Voice* Restarted(const VoiceOrder& order) {
    Voice* old = order.replaced.get();
    // `IsLooping` would not do: the voice may already carry its stop order.
    return old && !old->HasEnded() && old->Settings().loop && old->File() == order.voice->File() ? old : nullptr;
}

double SharedPhase(std::span<const VoiceOrder> orders) {
    for (const VoiceOrder& order : orders) {
        const Voice* old = StartsLoop(order) ? Restarted(order) : nullptr;
        if (!old) continue;
        const double phase = Phase(old->Position(), old->File());
        if (std::abs(phase) <= Window(old->File())) return phase;
    }
    return 0;
}

const Voice* FindLeader(const Voice& voice, std::span<const std::shared_ptr<Voice>> playing) {
    const auto found = std::ranges::find_if(playing, [&voice](const auto& other) {
        return other->IsLooping() && other->File().frames == 2 * voice.File().frames;
    });
    return found == playing.end() ? nullptr : found->get();
}

void Place(const VoiceOrder& order, double phase) {
    const SoundFile& file = order.voice->File();
    Voice* old = Restarted(order);
    // Less than a frame apart counts as the same place, even across the loop point.
    if (old && std::abs(Phase(old->Position() - phase, file)) < 1) return order.voice->TakeOver(*old);
    const bool isTooLongAWait = phase < -Window(file);
    order.voice->MoveTo(isTooLongAWait ? phase + static_cast<double>(file.frames) : phase);
}

}  // namespace

void SyncLoops(std::span<const VoiceOrder> orders, std::span<const std::shared_ptr<Voice>> playing) {
    const double sharedPhase = SharedPhase(orders);
    for (const VoiceOrder& order : orders) {
        if (IsFollower(order)) {
            order.voice->MoveTo(InStep(*order.voice, *order.leader));
            continue;
        }
        if (!StartsLoop(order)) continue;
        const Voice* leader = FindLeader(*order.voice, playing);
        Place(order, leader ? Phase(leader->Position(), order.voice->File()) : sharedPhase);
    }
}
