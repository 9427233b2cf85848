#pragma once

#include <vector>

#include "framework/catalogues/GameAsset.h"
#include "framework/catalogues/LevelAsset.h"

// The themes.
class ModeAsset : public GameAsset {
public:
    void Describe(Fields& fields) override;
    // Empty for a theme without a catalogue.
    AssetRef<LevelAsset> GetLevelAssetByMode(ModeType modeType) const;

    std::vector<AssetRef<LevelAsset>> LevelAssets;
};
