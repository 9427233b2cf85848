#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <type_traits>

#include "engine/assets/Fields.h"

// The file that plays the servers. Each local service takes its own keys from it when it is installed.
// A dot in a key steps into an object: "analytics.delay". Every error is a `ContentError` naming the file and the key.
class ServicesFile {
public:
    // An empty path gives a file without keys.
    explicit ServicesFile(const std::filesystem::path& path);

    // Any type that content can hold, or `Json`. An enumeration's `NotRequired` is written "not_required".
    template <class T>
    T Get(const std::string& key, T value) {
        Read(key, [&value](const Json& json) {
            if constexpr (std::is_same_v<T, Json>) {
                value = json;
            } else if constexpr (std::is_enum_v<T>) {
                value = static_cast<T>(FindChoice(json.AsString(), {EnumNames<T>.begin(), EnumNames<T>.end()}));
            } else {
                Codec<T>::Read(value, json, ReadContext());
            }
        });
        return value;
    }
    // A delay, which cannot be negative.
    float GetSeconds(const std::string& key, float fallback = 0);
    // Calls `read` if the key is there.
    void Read(const std::string& key, const std::function<void(const Json& json)>& read);

    // Once every service has taken its keys.
    void RejectUnknownKeys() const;

private:
    static int FindChoice(const std::string& text, const std::vector<std::string_view>& members);
    const Json* Find(const std::string& key) const;
    void RejectUnknownKeys(const Json& section, const std::string& prefix) const;

    std::string name;
    Json root = Json::Members();
    std::set<std::string> knownKeys;
};
