/*
 * Passes each call on to the one `AudioSystem` in the application's slot, which holds all the
 * state; `Render` and `Skip` obtain the mix through `TakeMix` before they move it on.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/AppSlot.h"

void Audio::SetPaused(bool isPaused) { AppSlot<AudioSystem>().isPaused = isPaused; }
bool Audio::IsPaused() { return AppSlot<AudioSystem>().isPaused; }

void Audio::OpenDevice() { AppSlot<AudioSystem>().OpenDevice(); }
void Audio::Suspend(bool isSuspended) { AppSlot<AudioSystem>().Suspend(isSuspended); }
void Audio::EndFrame() { AppSlot<AudioSystem>().EndFrame(); }
void Audio::Render(std::span<std::int16_t> samples) { AppSlot<AudioSystem>().TakeMix().Render(samples); }
void Audio::Skip(std::size_t frames) { AppSlot<AudioSystem>().TakeMix().Skip(frames); }
