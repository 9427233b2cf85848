#pragma once

#include <memory>

#include "framework/catalogues/LevelAsset.h"
#include "framework/data/LevelSave.h"

// A theme's catalogue, paired with the player's progress in it.
struct LevelContainer {
    // True from the last level on.
    bool IsFinishAllLevelContent() const { return LevelSave->indexLevel >= GetTotalLevel() - 1; }
    int GetTotalLevel() const { return LevelAsset->GetCount(); }
    int GetHighestLevel() const { return LevelSave->GetHighestLevel(GetTotalLevel()); }

    AssetRef<::LevelAsset> LevelAsset;
    std::shared_ptr<::LevelSave> LevelSave;
};
