#pragma once

#include "engine/core/Component.h"

// Starts the social SDK, and holds game time while that covers the game.
class FacebookManager : public Component {
private:
    void OnCreate() override;
    void InitCallback();
    void OnGameShown(bool isGameShown);
};
