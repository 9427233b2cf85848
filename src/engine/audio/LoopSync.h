#pragma once

#include "engine/audio/Mix.h"

// Keeps loops together although the frames that restart them come early or late by the sound card's clock.
// It places the loops that one frame's orders start from their beginning, before any of them is heard:
//
// - A loop that is restarted within a quarter of a second of its loop point simply carries on, and the others take
//   its phase: they start that far in, or that much later.
// - A loop half as long as one of `playing` falls in with that one, however late the frame is.
// - Otherwise they all start at once.
void SyncLoops(std::span<const VoiceOrder> orders, std::span<const std::shared_ptr<Voice>> playing);
