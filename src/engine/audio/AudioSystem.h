#pragma once

#include <optional>

#include "engine/audio/Mix.h"
#include "engine/audio/SoundCard.h"
#include "engine/core/Ref.h"

class AudioSource;

// The application's side of the mix: it gathers each frame's orders, and sees to it that the mix moves on.
class AudioSystem {
public:
    // The source is asked for its orders every frame, for as long as it has a voice.
    void Watch(AudioSource& source);
    void Order(VoiceOrder order) { orders.push_back(std::move(order)); }

    void OpenDevice();
    void Suspend(bool suspended);
    bool IsSuspended() const { return isSuspended; }
    void EndFrame();
    // For a caller who from now on moves the mix on itself.
    Mix& TakeMix();

    bool isPaused = false;

private:
    void KeepTime();
    void PostOrders();

    Mix mix;
    std::optional<SoundCard> card;
    std::vector<Ref<AudioSource>> sources;
    std::vector<VoiceOrder> orders;
    bool isMixTaken = false;
    bool isSuspended = false, wasSuspended = false;
};
