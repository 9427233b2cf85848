#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/StoredValue.h"

// One table of the player's save file. Reading a key that is absent, or holds another kind of value, gives the
// fallback. There are three kinds: whole numbers (which truth values are), real numbers and text.
class KeyValueStore {
public:
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool GetBool(const std::string& key, bool fallback = false) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    double GetDouble(const std::string& key, double fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetLong(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, std::string value);

private:
    friend class Stores;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, StoredValue value);

    StoredValues values;
    // Set or deleted since the last commit.
    std::set<std::string> changedKeys;
};

// The game's preferences.
KeyValueStore& Prefs();
// The publisher services' values.
KeyValueStore& SaveFile();

// The two stores live in memory, and are written through to "save.db" once that is open.
namespace Storage {

// Never fails: where the file cannot be used, the game plays on and `IsSaving` is false.
void Open(const std::filesystem::path& dataDir);
// Writes what has changed as one transaction. The application does so at the end of every frame.
void Commit();
// The same, and waits until it would survive a power cut too, which is slow. The application does so when it quits.
void Flush();
// False while writes fail, which are then tried again every few seconds, and in a second copy of the game.
bool IsSaving();

}  // namespace Storage
