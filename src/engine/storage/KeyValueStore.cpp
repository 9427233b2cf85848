/*
 * Keeps a table of typed values in memory and notes which keys have changed. The typed calls widen
 * to a 64-bit integer, a double or text and meet in `Get` and `Set`. Nothing here touches the
 * file: `Stores` writes the keys in `changedKeys` and then clears the set.
 */
#include <utility>

#include "engine/storage/Storage.h"

// The kind must match exactly: a number written by `SetInt` gives the fallback when read by
// `GetDouble`.
template <class T>
T KeyValueStore::Get(const std::string& key, const T& fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void KeyValueStore::Set(const std::string& key, StoredValue value) {
    const auto [entry, isNew] = values.try_emplace(key);
    // A new entry starts as the integer 0, so without `isNew` a first `Set` of 0 would pass for
    // unchanged and not be saved.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changedKeys.insert(key);
}

bool KeyValueStore::HasKey(const std::string& key) const { return values.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) changedKeys.insert(key);
}

void KeyValueStore::DeleteAll() {
    // Noted before the map is emptied, or the rows would stay in the file.
    for (const auto& entry : values) changedKeys.insert(entry.first);
    values.clear();
}

bool KeyValueStore::GetBool(const std::string& key, bool fallback) const { return GetLong(key, fallback) != 0; }

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    const std::int64_t value = GetLong(key, fallback);
    // A stored 3000000000 does not fit a 32-bit int, and gives the fallback rather than a wrapped
    // number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t KeyValueStore::GetLong(const std::string& key, std::int64_t fallback) const { return Get(key, fallback); }

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    return static_cast<float>(GetDouble(key, fallback));
}

double KeyValueStore::GetDouble(const std::string& key, double fallback) const { return Get(key, fallback); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void KeyValueStore::SetBool(const std::string& key, bool value) { SetLong(key, value); }
void KeyValueStore::SetInt(const std::string& key, int value) { SetLong(key, value); }
void KeyValueStore::SetLong(const std::string& key, std::int64_t value) { Set(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { SetDouble(key, value); }
void KeyValueStore::SetDouble(const std::string& key, double value) { Set(key, value); }
void KeyValueStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
