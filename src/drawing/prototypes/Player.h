#pragma once

#include "engine/core/Component.h"

// A place for a player's own logic; it has none.
class Player : public Component {
public:
    void OnInit() {}
    void OnLoadLevel() {}
    void StartLevel() {}
};
