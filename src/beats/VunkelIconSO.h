#pragma once

#include "library/MySO.h"

class SkeletonData;
class Sprite;

namespace MyLib {
class SoundSO;
}

namespace VunkelBeats {

// When a loop restarts: every one at the start of a turn, and a `Half` one also halfway through.
enum class EnumSoundType { None, Half, Full };

// A character of the stage.
class VunkelIconSO : public MyLib::MySO {
public:
    void Describe(Fields& fields) override;
    void RenameSO() override;

    // From the start, or by a saved unlock.
    bool IsUnlocked() const;
    // Writes the saved unlock.
    void SetIsUnlocked(bool isUnlocked) const;

    AssetRef<::Sprite> Sprite;
    // With the animations "idle" and "action_all".
    AssetRef<SkeletonData> SkeletonDataAsset;
    AssetRef<MyLib::SoundSO> SoundSO;
    EnumSoundType SoundType = EnumSoundType::None;
    float AnimScaleTime = 1;
    // The level that is its portrait, and whose finishing unlocks it; negative where none does.
    int UnlockLevel = -1;

private:
    // The saved unlock.
    bool _isUnlockData() const;
    std::string UnlockKey() const;

    bool _isUnlocked = false;
};

}  // namespace VunkelBeats
