/*
 * Holds the game's assets and its saved parts, finds either by type, and keeps JSON records in the
 * preferences as Base64 text. `Initiate` gives each part new, updated or loaded data, in list
 * order, and pausing or quitting saves them all. Parts such as `DataCurrency` do their own saving
 * and loading through the static functions here, with their name as the key.
 */
#include "framework/data/DataManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "framework/data/Base64.h"

namespace {

// The first entry of exactly that type. An empty entry ends the search with an error in the log.
template <class Entry>
Entry FindExact(const std::vector<Entry>& list, const std::type_info& type, std::string_view kind) {
    for (const Entry& entry : list) {
        const auto* target = entry.Get();
        if (!target) {
            Log::Error("Missing {}: {}", kind, TypeName(type));
            break;
        }
        // `typeid` on the object itself gives its actual class, so an entry of a class derived
        // from the wanted one does not match.
        if (typeid(*target) == type) return entry;
    }
    return nullptr;
}

void LoadOrStartAnew(GameData& part) {
    try {
        part.LoadData();
    } catch (const std::exception& error) {
        const std::string key = part.GetName(), keptKey = key + DataManager::DamagedKeySuffix;
        Log::Error("The saved record \"{}\" is damaged, and is kept as \"{}\": {}", key, keptKey, error.what());
        // The stored text is copied before `NewData`, which may save at once, as that of
        // `DataCurrency` does, and so overwrite it. There is one copy for each key: later damage
        // replaces the earlier copy.
        Prefs().SetString(keptKey, Prefs().GetString(key));
        part.NewData();
    }
}

}  // namespace

void DataManager::Describe(Fields& fields) {
    fields.Optional("assetsList", assetsList);
    fields.Optional("gameDatasList", gameDatasList);
}

// A second run reads the stored records again, and changes that were not saved by then are lost.
void DataManager::Initiate() {
    for (const Ref<GameData>& part : gameDatasList) {
        if (!part->HasData()) {
            part->NewData();
        } else if (part->HasUpdateData()) {
            part->UpdateData();
            Log::Error("{} has Update!!", part->GetName());
        } else {
            LoadOrStartAnew(*part);
        }
    }
}

AssetRef<GameAsset> DataManager::FindAsset(const std::type_info& type) const {
    // The last argument only words the error in the log.
    return FindExact(assetsList, type, "ScriptableObject");
}

GameData* DataManager::FindData(const std::type_info& type) const {
    return FindExact(gameDatasList, type, "GameData").Get();
}

void DataManager::StoreJson(const std::string& key, const std::string& json) {
    Prefs().SetString(key, Base64::Encode(json));
}

std::string DataManager::StoredJson(const std::string& key) { return Base64::Decode(Prefs().GetString(key)); }

bool DataManager::HasData(const std::string& key) { return Prefs().HasKey(key); }

void DataManager::SaveAllData() {
    for (const Ref<GameData>& part : gameDatasList) Guarded(part.Get(), [&part] { part->SaveData(); });
    // One flush after the loop covers what all the parts have written.
    Storage::Flush();
}

void DataManager::LoadAllData() {
    // Each part is read afresh, so changes made since its last save are dropped.
    for (const Ref<GameData>& part : gameDatasList) LoadOrStartAnew(*part);
}

void DataManager::DeleteAllData() {
    // What this does to storage depends on the part: `DataCurrency` stores its new record at once,
    // while `DataLevel` resets only the one in memory until the next save.
    for (const Ref<GameData>& part : gameDatasList) part->NewData();
}

void DataManager::OnPause(bool isPaused) {
    // Phones may end a paused app without a call to `OnQuit`, so this can be the last chance to
    // save.
    if (isPaused) SaveAllData();
}

// It stays the instance: a lookup that had to find it again would reload every record.
void DataManager::OnQuit() { SaveAllData(); }
