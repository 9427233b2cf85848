#pragma once

#include "engine/core/Random.h"

class Session;

// Plays like a very small child: seeded taps, drags, holds and pauses, mostly on live controls.
// The pointer is up and the game unpaused afterwards.
void PlayMonkey(Session& session, RandomStream& random, double seconds);
