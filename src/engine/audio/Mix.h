#pragma once

#include <mutex>
#include <vector>

#include "engine/audio/Voice.h"

// What the game wants of a voice.
struct VoiceOrder {
    std::shared_ptr<Voice> voice;
    VoiceSettings settings;
    bool isStart = false;
    // For a start: the voice that its source stopped in the same frame, if any.
    std::shared_ptr<Voice> replaced;
    // For a start: the loop that it falls in with, if any.
    std::shared_ptr<Voice> leader;
};

// Adds up the voices, on whichever thread asks. Posting never waits for that.
class Mix {
public:
    // They take effect together, on the first sample of the next `Render` or `Skip`.
    void Post(std::vector<VoiceOrder> orders);
    // Interleaved stereo.
    void Render(std::span<std::int16_t> samples);
    void Skip(std::size_t frames);

private:
    void TakeOrders();
    void Carry(const std::vector<VoiceOrder>& orders);
    void RenderBlock(std::span<std::int16_t> samples);
    void DropEnded();
    Vec2 Limit(Vec2 frame);

    std::mutex posting;
    std::vector<std::vector<VoiceOrder>> posted;

    std::mutex mixing;
    std::vector<std::shared_ptr<Voice>> voices;
    float recentPeak = 0;
};
