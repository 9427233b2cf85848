/*
 * Finds content files in a list of folders and keeps the assets loaded from them. Folders and
 * assets share one Library, reached through AppSlot, so AddFolder must come before any lookup that
 * needs the folder. Load in the header asks Cached first, then either runs the type's own loader
 * and passes the result to Remember, or leaves the work to LoadDataAsset.
 */
#include "engine/assets/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include "engine/assets/Fields.h"
#include "engine/assets/Types.h"
#include "engine/core/AppSlot.h"

namespace fs = std::filesystem;

namespace {

struct Library {
    // In order of search: the first folder that has a file hides the same path in the later ones.
    std::vector<fs::path> folders;
    // One file may be read by several loaders: a level's SVG is also its picture.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> assets;
};

std::optional<fs::path> Search(const std::string& path) {
    for (const fs::path& folder : AppSlot<Library>().folders) {
        // With an error code, a folder that is missing or cannot be read counts as not having the
        // file, and the search goes on.
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

}  // namespace

void Content::AddFolder(std::string folder) {
    auto& folders = AppSlot<Library>().folders;
    folders.emplace(folders.begin(), std::move(folder));
}

bool Content::Exists(const std::string& path) { return Search(path).has_value(); }

std::string Content::Locate(const std::string& path) {
    const auto found = Search(path);
    if (!found) throw ContentError("there is no content file " + path);
    return *found;
}

std::string Content::ReadText(const std::string& path) {
    std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw ContentError("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json Content::ReadJson(const std::string& path) {
    // Outside InContent, since the errors of ReadText name the path themselves.
    const std::string text = ReadText(path);
    return InContent(path, [&text] { return Json::Parse(text); });
}

std::vector<std::string> Content::List(const std::string& folder, std::string_view ending) {
    // The set sorts the paths and merges a file that several folders have into one entry.
    std::set<std::string> paths;
    for (const fs::path& root : AppSlot<Library>().folders) {
        // A root without this folder gives an empty iteration instead of an exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            // Relative to the root, not to `folder`, so that the result can be passed straight to
            // Load or ReadText.
            std::string path = entry.path().lexically_relative(root);
            if (entry.is_regular_file() && path.ends_with(ending)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<Asset> Content::Cached(const std::string& path, const std::type_info& loader) {
    const auto& assets = AppSlot<Library>().assets;
    const auto found = assets.find({path, loader});
    return found == assets.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> Content::Remember(const std::string& path, const std::type_info& loader,
                                         std::shared_ptr<Asset> asset) {
    asset->path = path;
    return AppSlot<Library>().assets[{path, loader}] = std::move(asset);
}

std::shared_ptr<Asset> Content::LoadDataAsset(const std::string& path) {
    // Data assets are kept under typeid(Asset) whatever type was asked for, so a request for a
    // base type and one for the derived type share one object. Load checks the actual type
    // afterwards.
    if (auto cached = Cached(path, typeid(Asset))) return cached;
    const Json json = ReadJson(path);
    return InContent(path, [&] {
        // Remembered before its fields are read, so that assets that name each other do not load for ever.
        auto asset = Remember(path, typeid(Asset), Types::NewAsset(json.At("type").AsString()));
        try {
            Fields::Of(*asset).Read(json, ReadContext(), "type");
        } catch (...) {
            // A half-read asset must not stay in the cache, or the next Load would return it as if
            // it were complete.
            AppSlot<Library>().assets.erase({path, typeid(Asset)});
            throw;
        }
        return asset;
    });
}

void Content::ThrowWrongType(const std::string& path, const std::type_info& type) {
    throw ContentError(path + " is not a " + TypeName(type));
}
