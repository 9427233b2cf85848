#pragma once

#include <cstdint>
#include <span>

// The sound as a whole.
namespace Audio {

inline constexpr int SampleRate = 44100;

// The game's pause of every source.
void SetPaused(bool isPaused);
bool IsPaused();

// For the application.

// Sends the mix to the sound card. Without one the game runs silent, and says so once.
void OpenDevice();
// Holds all sound while the application is paused.
void Suspend(bool isSuspended);
// Hands this frame's starts, stops and volumes to the mix, all at once.
void EndFrame();
// Without a device, the caller moves the mix on: into interleaved stereo samples, or cheaply, unheard.
// Until it first does, the mix follows real time.
void Render(std::span<std::int16_t> samples);
void Skip(std::size_t frames);

}  // namespace Audio
