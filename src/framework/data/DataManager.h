#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "framework/MonoSingleton.h"
#include "framework/catalogues/GameAsset.h"
#include "framework/data/GameData.h"

// Holds the content assets and the saved parts. It loads the parts when it starts, and saves them at a pause or quit.
class DataManager : public MonoSingleton<DataManager> {
public:
    // A record that does not decode is kept under its key with this ending, and its part starts anew.
    static constexpr const char* DamagedKeySuffix = "_Damaged";

    void Describe(Fields& fields) override;
    void Initiate() override;

    // Both look for exactly that type, and are empty where there is none.
    template <class T>
    AssetRef<T> GetAsset() const {
        return std::static_pointer_cast<T>(FindAsset(typeid(T)).Shared());
    }
    template <class T>
    Ref<T> GetData() const {
        return static_cast<T*>(FindData(typeid(T)));
    }

    // A record is one preference: the Base64 of its JSON.
    template <class T>
    static void SaveData(const std::string& key, T& record) {
        StoreJson(key, ToJson(record));
    }
    // Throws for a value that does not decode.
    template <class T>
    static T LoadData(const std::string& key) {
        return FromJson<T>(StoredJson(key));
    }
    static bool HasData(const std::string& key);

    // Also flushes the store.
    void SaveAllData();
    void LoadAllData();
    // Starts every part anew.
    void DeleteAllData();

private:
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    AssetRef<GameAsset> FindAsset(const std::type_info& type) const;
    GameData* FindData(const std::type_info& type) const;
    static void StoreJson(const std::string& key, const std::string& json);
    static std::string StoredJson(const std::string& key);

    std::vector<AssetRef<GameAsset>> assetsList;
    std::vector<Ref<GameData>> gameDatasList;
};
