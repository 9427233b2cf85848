/*
 * Keeps a level in decibels for each named group of a mixer, and turns it into the factor by which
 * a source's samples are multiplied.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace {

constexpr float SilentDecibels = -80;

}  // namespace

void AudioMixer::Describe(Fields& fields) { fields.Required("groups", groups); }

bool AudioMixer::HasGroup(const std::string& group) const { return std::ranges::count(groups, group) > 0; }

bool AudioMixer::SetDecibels(const std::string& group, float decibels) {
    if (!HasGroup(group)) return false;
    levels[group] = decibels;
    return true;
}

float AudioMixer::Decibels(const std::string& group) const {
    const auto found = levels.find(group);
    // A group whose level was never set plays at 0 decibels, which is full volume.
    return found == levels.end() ? 0 : found->second;
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Required("mixer", mixer);
    fields.Required("name", name);
}

void AudioMixerGroup::AfterLoad() const {
    // Catches a misspelt group at loading; `Decibels` would just answer 0 for it.
    if (!mixer->HasGroup(name)) throw ContentError(fmt::format("{} has no group \"{}\"", mixer->Path(), name));
}

float AudioMixerGroup::Gain() const {
    const float decibels = mixer ? mixer->Decibels(name) : 0;
    // 0 decibels give 1 and -20 give 0.1. At -80 the formula would still leave 0.0001, so from
    // there down the gain is exactly 0.
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}
