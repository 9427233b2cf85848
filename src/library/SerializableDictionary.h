#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"

namespace MyLib {

// A small dictionary that keeps the order of its keys, and is saved as a list of entries.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    // One entry of the saved list.
    struct SerializedDictionaryKVPProps {
        SerializedDictionaryKVPProps() = default;
        SerializedDictionaryKVPProps(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        SerializedDictionaryKVPProps(const Pair& pair) : SerializedDictionaryKVPProps(pair.first, pair.second) {}
        operator Pair() const { return {Key, Value}; }

        void Describe(Fields& fields) {
            fields.Required("Key", Key);
            fields.Required("Value", Value);
            fields.Optional("index", index);
            fields.Optional("isKeyDuplicated", isKeyDuplicated);
        }

        TKey Key{};
        TValue Value{};
        int index = 0;
        // An earlier entry had the key, so this one was not loaded. It stays in the list all the same.
        bool isKeyDuplicated = false;
    };

    // Throws for a key that is absent.
    const TValue& operator[](const TKey& key) const {
        const TValue* value = Find(key);
        if (!value) throw std::out_of_range("the dictionary has no such key");
        return *value;
    }
    // Null for a key that is absent.
    const TValue* Find(const TKey& key) const {
        const auto found = std::ranges::find(pairs, key, &Pair::first);
        return found == pairs.end() ? nullptr : &found->second;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return pairs.size(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

    // Throws for a key that is there already.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("the dictionary already has that key");
        pairs.emplace_back(std::move(key), std::move(value));
    }
    // Adds or replaces.
    void Set(TKey key, TValue value) {
        const auto found = std::ranges::find(pairs, key, &Pair::first);
        if (found == pairs.end()) return Add(std::move(key), std::move(value));
        found->second = std::move(value);
    }
    bool Remove(const TKey& key) {
        return std::erase_if(pairs, [&key](const Pair& pair) { return pair.first == key; }) > 0;
    }
    void Clear() { pairs.clear(); }

    void Describe(Fields& fields) { fields.Optional("dictionaryList", dictionaryList); }

    void BeforeSave() {
        for (const auto& [key, value] : pairs) {
            const auto entry = std::ranges::find(dictionaryList, key, &Entry::Key);
            if (entry == dictionaryList.end()) {
                dictionaryList.emplace_back(key, value);
            } else {
                entry->Value = value;
            }
        }
        std::erase_if(dictionaryList, [this](const Entry& entry) { return !ContainsKey(entry.Key); });
        int index = 0;
        for (Entry& entry : dictionaryList) entry.index = index++;
    }

    void AfterLoad() {
        Clear();
        if constexpr (IsKeyAReference) std::erase_if(dictionaryList, [](const Entry& entry) { return !entry.Key; });
        for (Entry& entry : dictionaryList) {
            entry.isKeyDuplicated = ContainsKey(entry.Key);
            if (!entry.isKeyDuplicated) Add(entry.Key, entry.Value);
        }
    }

private:
    using Entry = SerializedDictionaryKVPProps;
    static constexpr bool IsKeyAReference = std::is_class_v<TKey> && std::is_constructible_v<bool, TKey>;

    std::vector<Pair> pairs;
    std::vector<Entry> dictionaryList;
};

}  // namespace MyLib
