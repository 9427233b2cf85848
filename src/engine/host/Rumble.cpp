/*
 * Plays rumble requests through SDL, searching for a device at the first one and keeping the
 * outcome, even if it is none.
 */
#include "engine/host/Rumble.h"

#include <SDL.h>

#include "engine/core/Device.h"

namespace {

constexpr float Strength = 0.6f;

// On success the haptic subsystem stays open, and CloseRumbler ends it with the device. Otherwise
// it is closed here, since the deleter never runs for a null pointer.
SDL_Haptic* OpenFirstRumbler() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (device && SDL_HapticRumbleInit(device) == 0) return device;
        if (device) SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

void CloseRumbler(SDL_Haptic* device) {
    SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace

Rumble::Rumble() : device(nullptr, &CloseRumbler) { Device::Current().rumble.Add(this, &Rumble::Play); }

void Rumble::Play(int milliseconds) {
    // The search takes a while, so it is kept out of the launch.
    if (!std::exchange(hasSearched, true)) device.reset(OpenFirstRumbler());
    if (!device) return;
    // Zero or less ends a rumble that is still playing.
    if (milliseconds > 0) {
        SDL_HapticRumblePlay(device.get(), Strength, static_cast<Uint32>(milliseconds));
    } else {
        SDL_HapticRumbleStop(device.get());
    }
}
