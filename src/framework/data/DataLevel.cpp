/*
 * Keeps one progress record for each theme that the `ModeAsset` lists. Both `NewData` and
 * `LoadData` go through `ListedThemes`, so after either of them each listed theme has a record.
 * The list comes from the `DataManager`, whose assets must therefore be in place before this part
 * is filled.
 */
#include "framework/data/DataLevel.h"

#include "framework/catalogues/ModeAsset.h"
#include "framework/data/DataManager.h"

namespace {

// A stored level past a theme's end is kept, as the theme may grow to it. This only keeps it far from overflowing.
constexpr int HighestStoredLevel = 1'000'000;

std::vector<ModeType> ListedThemes() {
    std::vector<ModeType> themes;
    for (const AssetRef<LevelAsset>& catalogue : DataManager::Instance().GetAsset<ModeAsset>()->LevelAssets) {
        // A catalogue slot may be empty, and then names no theme.
        if (catalogue) themes.push_back(catalogue->modeType);
    }
    return themes;
}

void BringIntoRange(LevelSave& save) {
    for (int* level : {&save.indexLevel, &save.currentLevel, &save.unlockedLevel}) {
        *level = std::clamp(*level, 0, HighestStoredLevel);
    }
    std::erase_if(save.indexLevelsUnlocked, [](int level) { return level < 0; });
    // This runs at every load, also for a record in which level 0 is already unlocked.
    save.UnlockLevel(0);
}

}  // namespace

std::shared_ptr<LevelSave> LevelSaveDictionary::GetDataByMode(ModeType modeType) const {
    return ContainsKey(modeType) ? (*this)[modeType] : nullptr;
}

void DataLevel::NewData() {
    _levelSaveDict = {};
    for (const ModeType theme : ListedThemes()) _levelSaveDict.Add(theme, std::make_shared<LevelSave>());
}

void DataLevel::SaveData() { DataManager::SaveData(GetName(), _levelSaveDict); }

void DataLevel::LoadData() {
    _levelSaveDict = DataManager::LoadData<LevelSaveDictionary>(GetName());
    // Only listed themes are touched. Records of other themes stay in the dictionary as they were
    // read and are written back at the next save.
    for (const ModeType theme : ListedThemes()) {
        // The test holds both for a theme without an entry and for one whose stored record is
        // null.
        if (!GetDataByMode(theme)) _levelSaveDict.Set(theme, std::make_shared<LevelSave>());
        BringIntoRange(*GetDataByMode(theme));
    }
}
