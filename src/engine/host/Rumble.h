#pragma once

#include <memory>

#include "engine/core/Ref.h"

struct _SDL_Haptic;

// Heeds `Device::rumble` with the machine's first device that can rumble, if it has one.
class Rumble : public Entity {
public:
    Rumble();

private:
    void Play(int milliseconds);

    bool hasSearched = false;
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> device;
};
