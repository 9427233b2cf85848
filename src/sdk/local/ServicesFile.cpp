/*
 * Loads the services file and looks up dotted keys in it, recording each key that is asked for,
 * whether or not it is there. RejectUnknownKeys compares the file with that record, so it must run
 * after the last read, or keys not yet asked for would count as unknown.
 */
#include "sdk/local/ServicesFile.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

// "NoFill" becomes "no_fill". Each capital after the first letter starts a word, so "ABTest" would
// become "a_b_test".
std::string SnakeCase(std::string_view pascalCase) {
    std::string text;
    for (const unsigned char letter : pascalCase) {
        if (std::isupper(letter) && !text.empty()) text += '_';
        text += static_cast<char>(std::tolower(letter));
    }
    return text;
}

Json ReadObject(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path)) throw ContentError("the services file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Json::Parse(text.str()).AsObject();
}

}  // namespace

ServicesFile::ServicesFile(const std::filesystem::path& path) : name(path.string()) {
    if (!path.empty()) root = InContent(name, [&path] { return ReadObject(path); });
}

float ServicesFile::GetSeconds(const std::string& key, float fallback) {
    Read(key, [&fallback](const Json& json) {
        fallback = json.AsFloat();
        // Thrown inside Read, so that InContent can add the file and the key to the message.
        if (fallback < 0) throw ContentError("a number of seconds cannot be negative");
    });
    return fallback;
}

void ServicesFile::Read(const std::string& key, const std::function<void(const Json&)>& read) {
    knownKeys.insert(key);
    if (const Json* json = Find(key)) InContent(name + ": " + key, [&] { read(*json); });
}

void ServicesFile::RejectUnknownKeys() const { RejectUnknownKeys(root, ""); }

int ServicesFile::FindChoice(const std::string& text, const std::vector<std::string_view>& members) {
    std::string choices;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Skipped without renumbering: the result is the index in the full list.
        if (members[i].empty()) continue;
        if (SnakeCase(members[i]) == text) return static_cast<int>(i);
        choices += (choices.empty() ? "" : ", ") + SnakeCase(members[i]);
    }
    throw ContentError(Json(text).Dump() + " is not one of " + choices);
}

// Splits at the last dot, so "a.b.c" first finds "a.b" by recursion and then "c" in it. A parent
// that is missing or not an object gives null.
const Json* ServicesFile::Find(const std::string& key) const {
    const std::size_t dot = key.rfind('.');
    if (dot == key.npos) return root.Find(key);
    const Json* section = Find(key.substr(0, dot));
    return section && section->IsObject() ? section->Find(key.substr(dot + 1)) : nullptr;
}

void ServicesFile::RejectUnknownKeys(const Json& section, const std::string& prefix) const {
    for (const auto& [member, value] : section.AsObject()) {
        const std::string key = prefix + member;
        const bool isPlain = member.find('.') == member.npos;
        // A key that was read as a whole is accepted with all that is inside it.
        if (isPlain && knownKeys.contains(key)) continue;
        // The set is sorted, so the first key at or after "social." is one such as "social.delay"
        // if "social" is a section at all.
        const auto next = knownKeys.lower_bound(key + '.');
        const bool isSection = isPlain && next != knownKeys.end() && next->starts_with(key + '.');
        if (!isSection) throw ContentError(name + ": unknown key " + Json(key).Dump());
        if (!value.IsObject()) throw ContentError(name + ": " + key + ": expected an object");
        RejectUnknownKeys(value, key + '.');
    }
}
