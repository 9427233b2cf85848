#pragma once

#include "engine/core/Component.h"
#include "library/kits/cues/AudioConfigurationSO.h"

namespace MyLib {

// Gives the audio source of its object the settings of a configuration.
class AudioConfigApplier : public Component {
public:
    void Describe(Fields& fields) override;
    // For content tools, after an edit.
    void OnValidate() const { Apply(); }

    AssetRef<AudioConfigurationSO> config;

private:
    void OnFirstFrame() override { Apply(); }
    void Apply() const;
};

}  // namespace MyLib
