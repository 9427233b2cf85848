#pragma once

#include "engine/audio/Mix.h"

// Keeps loops together although the frames that restart them come early or late by the sound card's clock.
// It places the loops that one frame's orders start from their beginning, before any of them is heard:
//
// - A loop that is restarted within a quarter of a second of its loop point simply carries on, and the others take
//   its phase: they start that far in, or that much later.
// - A loop half as long as one of `playing` falls in with that one, however late the frame is.
// - A loop that is given a leader falls in with it: of the places in step with the leader, it takes the one nearest
//   to where it was asked to start. The shorter of the two is the beat, which goes into the other a whole number of
//   times.
// - Otherwise they all start at once.
void SyncLoops(std::span<const VoiceOrder> orders, std::span<const std::shared_ptr<Voice>> playing);
