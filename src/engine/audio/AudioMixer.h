#pragma once

#include <map>
#include <vector>

#include "engine/assets/Asset.h"

// A set of volumes, each for the sources of the group of its name:
// {"type": "AudioMixer", "groups": ["Music", "Sound"]}
class AudioMixer : public Asset {
public:
    void Describe(Fields& fields) override;

    // 0 is full and -80 is silent. Answers false for a name that the mixer does not have.
    bool SetDecibels(const std::string& group, float decibels);
    float Decibels(const std::string& group) const;
    bool HasGroup(const std::string& group) const;

private:
    std::vector<std::string> groups;
    std::map<std::string, float> levels;
};

// Where a source's sound goes. Without a mixer it goes straight out.
struct AudioMixerGroup {
    void Describe(Fields& fields);
    void AfterLoad() const;
    // What its volume multiplies the samples by.
    float Gain() const;

    AssetRef<AudioMixer> mixer;
    std::string name;
};
