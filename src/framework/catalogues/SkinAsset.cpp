/*
 * Ties the pens' content to their fields and finds a pen by its id with a linear search.
 * `GetConceptByPenId` builds on `FindPen` and turns an unknown id into an empty picture.
 */
#include "framework/catalogues/SkinAsset.h"

#include "engine/render/Sprite.h"

void PenAsset::Describe(Fields& fields) {
    fields.Optional("ngoi", ngoi);
    fields.Optional("than", than);
    fields.Optional("shadow", shadow);
    fields.Optional("concept", conceptArt);
}

void SkinContent::Describe(Fields& fields) {
    fields.Optional("isUnlocked", isUnlocked);
    fields.Required("unlockMethod", unlockMethod);
    fields.Required("id", id);
    fields.Optional("penAsset", penAsset);
    fields.Optional("pen", pen);
}

void SkinAsset::Describe(Fields& fields) { fields.Optional("skinContents", skinContents); }

const SkinContent* SkinAsset::FindPen(int penID) const {
    const auto found = std::ranges::find(skinContents, penID, &SkinContent::id);
    // The pointer leads into `skinContents`, so adding or removing pens can leave it dangling. Of
    // two pens with one id, the first is found.
    return found == skinContents.end() ? nullptr : &*found;
}

AssetRef<Sprite> SkinAsset::GetConceptByPenId(int penID) const {
    const SkinContent* pen = FindPen(penID);
    return pen ? pen->penAsset.conceptArt : nullptr;
}
