#pragma once

#include <memory>

#include "framework/catalogues/ModeType.h"
#include "framework/data/GameData.h"
#include "framework/data/LevelSave.h"
#include "library/SerializableDictionary.h"

// The saved record "DataLevel".
struct LevelSaveDictionary : MyLib::SerializableDictionary<ModeType, std::shared_ptr<LevelSave>> {
    // Null for a theme without a record.
    std::shared_ptr<LevelSave> GetDataByMode(ModeType modeType) const;
};

// The saved part with the progress of every theme.
class DataLevel : public GameData {
public:
    // Stores nothing.
    void NewData() override;
    void SaveData() override;
    // A theme that the stored record lacks gets a new one, and levels out of range are brought into it.
    void LoadData() override;

    // The part's own record: what is changed in it is saved with the part.
    std::shared_ptr<LevelSave> GetDataByMode(ModeType modeType) const { return _levelSaveDict.GetDataByMode(modeType); }

private:
    LevelSaveDictionary _levelSaveDict;
};
