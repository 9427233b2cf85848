#include "beats/VunkelIconSO.h"

#include "engine/animation/SkeletonData.h"
#include "engine/assets/Fields.h"
#include "library/PrefManager.h"
#include "library/sound/SoundSO.h"

namespace VunkelBeats {

namespace {

constexpr const char* Prefix = "VunkelIconSO_";

}  // namespace

void VunkelIconSO::Describe(Fields& fields) {
    MySO::Describe(fields);
    fields.Optional("Sprite", Sprite);
    fields.Required("SkeletonDataAsset", SkeletonDataAsset);
    fields.Optional("SoundSO", SoundSO);
    fields.Optional("SoundType", SoundType);
    fields.Optional("AnimScaleTime", AnimScaleTime);
    fields.Optional("_isUnlocked", _isUnlocked);
    fields.Optional("UnlockLevel", UnlockLevel);
}

void VunkelIconSO::RenameSO() { Name = Prefix + SoundSO->Name; }

bool VunkelIconSO::IsUnlocked() const { return _isUnlocked || _isUnlockData(); }

void VunkelIconSO::SetIsUnlocked(bool isUnlocked) const { MyLib::PrefManager::SetBool(UnlockKey(), isUnlocked); }

bool VunkelIconSO::_isUnlockData() const { return MyLib::PrefManager::GetBool(UnlockKey()); }

std::string VunkelIconSO::UnlockKey() const { return Prefix + Name; }

}  // namespace VunkelBeats
