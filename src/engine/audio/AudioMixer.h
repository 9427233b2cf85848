#pragma once

#include "engine/assets/Asset.h"

// A set of volumes, each for the sources of the group of its name.
class AudioMixer : public Asset {
public:
    void Describe(Fields& fields) override;

    // 0 is full and -80 is silent. Answers false for a name that the mixer does not have.
    bool SetDecibels(const std::string& group, float decibels);
    float Decibels(const std::string& group) const;
};

// Where a source's sound goes. Without a mixer it goes straight out.
struct AudioMixerGroup {
    void Describe(Fields& fields);

    AssetRef<AudioMixer> mixer;
    std::string name;
};
