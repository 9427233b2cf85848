/*
 * Gives read access to a map by key, by pair, by column and by iteration. Reads go straight to the
 * wrapped map, so later changes made to it elsewhere show through. The changing methods exist and
 * compile, but each ends in the one function that throws.
 */
#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

// A view of a map, which must outlive it. Every change throws `std::logic_error`.
template <class TKey, class TValue>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    explicit ReadOnlyDictionary(const std::map<TKey, TValue>& dictionary) : dictionary(dictionary) {}

    bool IsReadOnly() const { return true; }
    std::size_t Count() const { return dictionary.size(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }
    // Throws `std::out_of_range` for a missing key, where a map's own operator would insert one.
    const TValue& operator[](const TKey& key) const { return dictionary.at(key); }
    bool ContainsKey(const TKey& key) const { return dictionary.contains(key); }
    // The key is tested first, because the lookup throws without it.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }

    bool TryGetValue(const TKey& key, TValue& value) const {
        // For a missing key `value` stays as it was, so a default set by the caller survives.
        if (ContainsKey(key)) value = (*this)[key];
        return ContainsKey(key);
    }
    std::vector<TKey> Keys() const { return Column<0, TKey>(); }
    std::vector<TValue> Values() const { return Column<1, TValue>(); }
    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const {
        // The first test keeps the subtraction from wrapping below zero. With 5 places and index
        // 3, two entries fit and three throw, before anything is written.
        if (arrayIndex > array.size() || Count() > array.size() - arrayIndex) {
            throw std::out_of_range("the array is too short");
        }
        std::ranges::copy(dictionary, array.subspan(arrayIndex).begin());
    }

    void Add(const TKey&, const TValue&) { Refuse(); }
    void Add(const Pair&) { Refuse(); }
    void Set(const TKey&, const TValue&) { Refuse(); }
    bool Remove(const TKey&) { Refuse(); }
    bool Remove(const Pair&) { Refuse(); }
    void Clear() { Refuse(); }

private:
    // Being marked as never returning, it lets the `bool` methods above do without a return value.
    [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

    // Index 0 takes the keys and 1 the values. Both follow the map's key order, so equal positions
    // in the two lists belong together.
    template <std::size_t Index, class T>
    std::vector<T> Column() const {
        std::vector<T> column;
        for (const auto& pair : dictionary) column.push_back(std::get<Index>(pair));
        return column;
    }

    // As a reference it makes a view cheap to create, but a view can't be assigned another one.
    const std::map<TKey, TValue>& dictionary;
};
