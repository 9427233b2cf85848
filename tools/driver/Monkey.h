#pragma once

#include "engine/core/Random.h"

class Session;

// Plays like a very small child: seeded taps, drags, holds and pauses, mostly on live controls, with spells in which
// it knows what it is doing. Afterwards the pointer is up, and the game unpaused and online.
void PlayMonkey(Session& session, RandomStream& random, double seconds);
