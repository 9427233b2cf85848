/*
 * Finds a theme's catalogue by walking the list in order: empty entries are passed over, and the
 * first match wins.
 */
#include "framework/catalogues/ModeAsset.h"

void ModeAsset::Describe(Fields& fields) { fields.Optional("LevelAssets", LevelAssets); }

AssetRef<LevelAsset> ModeAsset::GetLevelAssetByMode(ModeType modeType) const {
    for (const AssetRef<LevelAsset>& catalogue : LevelAssets) {
        if (catalogue && catalogue->modeType == modeType) return catalogue;
    }
    return nullptr;
}
