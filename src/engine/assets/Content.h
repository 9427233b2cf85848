#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

class Json;

// Content that is missing or broken. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Runs `read`, and puts `place` in front of the message of whatever it throws, unless a reader below named it already.
template <class Read>
decltype(auto) InContent(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        const std::string_view message = error.what();
        if (message.starts_with(place) && message.substr(place.size()).starts_with(": ")) {
            throw ContentError(std::string(message));
        }
        throw ContentError(std::string(place) + ": " + error.what());
    }
}

// The game's files, by their paths below a content folder: "art/ui/panel.svg".
class Content {
public:
    // Folders added later are searched first.
    static void AddFolder(std::string folder);
    static bool Exists(const std::string& path);
    // Where the file is on disk.
    static std::string Locate(const std::string& path);
    static std::string ReadText(const std::string& path);
    static Json ReadJson(const std::string& path);
    // The paths of all files below a folder that end so, sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view ending);

    // Each asset is loaded once, and lives as long as the application.
    template <class T>
    static AssetRef<T> Load(const std::string& path) {
        std::shared_ptr<Asset> asset = Cached(path, typeid(T));
        if (!asset) {
            if constexpr (requires { T::Load(path); }) {
                asset = Remember(path, typeid(T), InContent(path, [&path] { return T::Load(path); }));
            } else {
                asset = LoadDataAsset(path);
            }
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowWrongType(path, typeid(T));
        return typed;
    }

private:
    static std::shared_ptr<Asset> Cached(const std::string& path, const std::type_info& loader);
    static std::shared_ptr<Asset> Remember(const std::string& path, const std::type_info& loader,
                                           std::shared_ptr<Asset> asset);
    static std::shared_ptr<Asset> LoadDataAsset(const std::string& path);
    [[noreturn]] static void ThrowWrongType(const std::string& path, const std::type_info& type);
};
