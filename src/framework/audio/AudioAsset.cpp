/*
 * Looks clips up by sound type in two ways: `GetClip` goes through a map that `InitDic` fills from
 * `audioDataSet`, while `GetRandomClip` searches `audioRandomAsset` directly and needs no
 * `InitDic`.
 */
#include "framework/audio/AudioAsset.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "framework/utility/FrameWorkUtility.h"

void AudioData::Describe(Fields& fields) {
    fields.Required("audioType", audioType);
    fields.Required("audioClip", audioClip);
}

void AudioContent::Describe(Fields& fields) {
    fields.Required("audioType", audioType);
    fields.Required("audioClips", audioClips);
}

void AudioAsset::Describe(Fields& fields) {
    fields.Optional("audioDataSet", audioDataSet);
    fields.Optional("audioRandomAsset", audioRandomAsset);
}

void AudioAsset::InitDic() {
    // `try_emplace` leaves an existing key alone, which is what makes the first entry hold and
    // lets a repeated call change nothing.
    for (const AudioData& data : audioDataSet) dicClips.try_emplace(data.audioType, data.audioClip);
}

AssetRef<AudioClip> AudioAsset::GetClip(AudioType audioType) const {
    if (dicClips.contains(audioType)) return dicClips.at(audioType);
    Log::Error("Missing audio type :{}", EnumName(audioType));
    return nullptr;
}

// A type without a list gives an empty result without a line in the log, unlike `GetClip`.
AssetRef<AudioClip> AudioAsset::GetRandomClip(AudioType audioType) const {
    const auto found = std::ranges::find(audioRandomAsset, audioType, &AudioContent::audioType);
    return found == audioRandomAsset.end() ? nullptr : FrameWorkUtility::PickRandom(found->audioClips);
}
