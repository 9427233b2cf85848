#pragma once

#include "engine/core/Component.h"

// Tells the player, for a few seconds, whenever progress stops being saved.
class SaveNotice : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Start(Watch()); }
    Routine Watch();

    Ref<Object> message;
    float duration = 8;
};
