#pragma once

#include "engine/core/AppSlot.h"

// The flags that the game and the ad services share.
class Static {
public:
    // True from the start of the first game on.
    static bool IsInGame() { return AppSlot<Static>().isInGame; }
    static void SetIsInGame(bool value) { AppSlot<Static>().isInGame = value; }

private:
    bool isInGame = false;
};
