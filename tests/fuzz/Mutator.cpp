/*
 * Randomly damages JSON or XML text so that a reader meets input that is nearly right. JSON is
 * mostly parsed into a tree, changed value by value and dumped again, which keeps its syntax
 * whole, while XML is edited as plain text at its quotes, tags and digits. Each round works on the
 * result of the round before. The choices all draw from the one random stream seeded in the
 * constructor, so adding or reordering a draw shifts those that follow.
 */
#include "fuzz/Mutator.h"

#include <algorithm>

namespace {

// Each entry must be valid JSON because Replacement parses it, though ChangeNumber pastes it in as
// bare text. The list includes the limits of signed 32-bit and 64-bit integers, and 1e300, which
// overflows a float.
constexpr const char* OddNumbers[] = {"0",
                                      "-1",
                                      "1",
                                      "2",
                                      "-0.0",
                                      "0.5",
                                      "1e-7",
                                      "1e-40",
                                      "100",
                                      "4000",
                                      "65536",
                                      "999999",
                                      "-999999",
                                      "2147483647",
                                      "-2147483648",
                                      "3e38",
                                      "-3e38",
                                      "1e300",
                                      "9223372036854775807",
                                      "-9223372036854775808"};
constexpr const char* OddValues[] = {"null",
                                     "true",
                                     "false",
                                     "[]",
                                     "{}",
                                     "[null]",
                                     "[[]]",
                                     R"("")",
                                     R"(".")",
                                     R"("..")",
                                     R"("/")",
                                     R"("{0} %s {")",
                                     R"("\u0000\ud83d\ude00\n")"};
constexpr std::string_view Punctuation = "{}[]<>\"',:.-+e/&;#= \nMmZzAaCcHhQqTt";

// Lists a value before its children, in the same order as Changed walks, so an index into `all`
// names the same value there.
void Collect(const Json& json, std::vector<const Json*>& all) {
    all.push_back(&json);
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) Collect(item, all);
    } else if (json.IsObject()) {
        for (const auto& member : json.AsObject()) Collect(member.second, all);
    }
}

}  // namespace

std::string Mutator::MutateJson(const std::string& text) {
    if (Below(8) == 0) return MutateBytes(text);
    Json json = Json::Parse(text);
    for (std::size_t left = ChangeCount(); left > 0; --left) {
        // These pointers lead into `json`, so the list is rebuilt each round. Changed returns a
        // finished new tree before the assignment replaces the old one.
        std::vector<const Json*> all;
        Collect(json, all);
        std::size_t victim = Below(all.size());
        json = Changed(json, victim, all);
    }
    return json.Dump();
}

std::string Mutator::MutateXml(std::string text) {
    for (std::size_t left = ChangeCount(); left > 0; --left) {
        switch (Below(5)) {
            case 0: ChangeBytes(text); break;
            case 1: ChangePiece(text, '"', 2); break;
            case 2: ChangePiece(text, '<', 1); break;
            default: ChangeNumber(text);
        }
    }
    return text;
}

std::string Mutator::MutateBytes(std::string text) {
    for (std::size_t left = ChangeCount(); left > 0; --left) ChangeBytes(text);
    return text;
}

void Mutator::ChangeBytes(std::string& text) {
    // For empty text this is 0, which every case below accepts; the two replacing cases then
    // simply add a character.
    const std::size_t place = Below(text.size());
    switch (Below(6)) {
        case 0: text.resize(place); break;
        case 1: text.erase(place, 1 + Below(16)); break;
        case 2: text.insert(place, text.substr(Below(text.size()), Below(64))); break;
        case 3: text.insert(place, 1 << Below(16), OneOf(Punctuation)); break;
        case 4: text.replace(place, 1, 1, OneOf(Punctuation)); break;
        default: text.replace(place, 1, 1, static_cast<char>(random.Next()));
    }
}

void Mutator::ChangeNumber(std::string& text) {
    constexpr const char* Digits = "0123456789";
    const std::size_t digit = text.find_first_of(Digits, Below(text.size()));
    if (digit == text.npos) return;
    // Widens the hit to the whole run of digits: landing on the 2 in x125 gives start 1. If the
    // run opens the text, npos + 1 wraps to 0.
    const std::size_t start = text.find_last_not_of(Digits, digit) + 1;
    text.replace(start, text.find_first_not_of(Digits, start) - start, OneOf(OddNumbers));
}

void Mutator::ChangePiece(std::string& text, char mark, std::size_t step) {
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) starts.push_back(at);
    if (starts.size() <= step) return;
    const auto pick = [&] {
        // Steps in multiples of `step`, so with paired quotes a piece begins at an opening one.
        // Six quotes give (6 - 1) / 2 = 2, so i is 0 or 2 and starts[i + 1] exists.
        const std::size_t i = Below((starts.size() - 1) / step) * step;
        return std::pair(starts[i], starts[i + 1] - starts[i]);
    };
    const auto [place, length] = pick();
    const auto [source, sourceLength] = pick();
    // For quotes the filler is a single mark, which empties the value because its closing quote
    // stays in the text. For tags it is empty, so the piece is dropped.
    const std::string other = Below(3) > 0 ? text.substr(source, sourceLength) : std::string(step - 1, mark);
    text.replace(place, step > 1 || Below(2) > 0 ? length : 0, other);
}

Json Mutator::Changed(const Json& json, std::size_t& victim, const std::vector<const Json*>& all) {
    // With victim 2 in [5, [6]], the outer list leaves 1, the 5 leaves 0 and the inner list is
    // replaced. The unsigned counter then wraps to its maximum, so no later value matches.
    if (victim-- == 0) return Replacement(json, all);
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) items.push_back(Changed(item, victim, all));
        return items;
    }
    if (!json.IsObject()) return json;
    Json::Members members;
    for (const auto& [key, member] : json.AsObject()) members.emplace_back(key, Changed(member, victim, all));
    return members;
}

Json Mutator::Replacement(const Json& json, const std::vector<const Json*>& all) {
    // The value drawn from `all` may be an ancestor, even the root, so a copy of the document can
    // end up inside itself.
    if (Below(4) == 0) return Below(2) > 0 ? *OneOf(all) : Json::Parse(OneOf(OddValues));
    if (json.IsNumber()) return Json::Parse(OneOf(OddNumbers));
    if (json.IsBool()) return !json.AsBool();
    if (json.IsArray()) return Reshaped(json.AsArray());
    if (json.IsObject()) return Reshaped(json.AsObject());
    std::vector<const Json*> texts;
    std::ranges::copy_if(all, std::back_inserter(texts), &Json::IsString);
    return texts.empty() ? Json() : *OneOf(texts);
}

template <class List>
List Mutator::Reshaped(List list) {
    if (list.empty()) return list;
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(Below(list.size()));
    switch (Below(4)) {
        case 0: list.clear(); break;
        case 1: list.erase(place); break;
        // On an object this repeats a whole member, so one key appears twice.
        case 2: list.insert(place, OneOf(list)); break;
        default: std::iter_swap(place, list.begin());
    }
    return list;
}
