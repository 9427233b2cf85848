#pragma once

#include "engine/core/Component.h"

// Tells the player, for as long as progress is not being saved. It lies along the bottom edge, where the screens keep
// no controls, and under the ads, which are laid over the game.
class SaveNotice : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Start(Watch()); }
    Routine Watch();

    Ref<Object> message;
};
