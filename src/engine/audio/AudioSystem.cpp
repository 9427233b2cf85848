#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void AudioSystem::Watch(AudioSource& source) {
    if (std::ranges::count(sources, &source, &Ref<AudioSource>::Get) == 0) sources.emplace_back(source);
}

void AudioSystem::OpenDevice() {
    if (!card) card.emplace(mix);
}

void AudioSystem::Suspend(bool suspended) {
    isSuspended = suspended;
    wasSuspended = true;
    PostOrders();
}

void AudioSystem::EndFrame() {
    if (card && card->GetStatus() == SoundCard::Status::Missing) {
        Log::Warning("There is no sound device, so the game runs silent: {}", card->Error());
        card.reset();
    }
    KeepTime();
    PostOrders();
}

Mix& AudioSystem::TakeMix() {
    isMixTaken = true;
    return mix;
}

// Where neither a sound card nor a caller draws on the mix, it follows real time, so that sounds still end.
void AudioSystem::KeepTime() {
    // The frame after a suspension is as long as that was.
    const bool wasHeld = std::exchange(wasSuspended, false);
    if (wasHeld || isMixTaken || (card && card->GetStatus() == SoundCard::Status::Playing)) return;
    mix.Skip(static_cast<std::size_t>(std::llround(Time::Delta(Clock::Real) * Audio::SampleRate)));
}

void AudioSystem::PostOrders() {
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->GiveOrders(); });
    mix.Post(std::exchange(orders, {}));
}
