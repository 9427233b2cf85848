#pragma once

#include "engine/core/Component.h"
#include "framework/audio/AudioType.h"

class Button;

// Plays a sound when a button is clicked.
class AudioClick : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    AudioType audioType = AudioType::CLICK;
    // Nothing reads it.
    bool useHaptic = false;
    // Without one, that of its own object.
    Ref<Button> button;
};
