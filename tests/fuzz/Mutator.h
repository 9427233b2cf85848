#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

// Damages sound files, mostly in ways that get past the syntax and reach the reader behind it.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // Each makes one to three changes.
    std::string MutateJson(const std::string& text);
    std::string MutateXml(std::string text);
    std::string MutateBytes(std::string text);

    std::size_t Below(std::size_t count) { return count > 0 ? random.Next() % count : 0; }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::size_t ChangeCount() { return Below(3) > 0 ? 1 : 2 + Below(2); }
    void ChangeBytes(std::string& text);
    void ChangeNumber(std::string& text);
    // Drops one stretch between two `marks`, or puts another in its place or beside it.
    void ChangePiece(std::string& text, char mark, std::size_t step);
    // `victim` counts down through the tree's values, and the one that it ends on is changed.
    Json Changed(const Json& json, std::size_t& victim, const std::vector<const Json*>& all);
    Json Replacement(const Json& json, const std::vector<const Json*>& all);
    template <class List>
    List Reshaped(List list);

    RandomStream random;
};
