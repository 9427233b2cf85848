/*
 * Reads the include lines of the files in src/ and holds them against the build's order of
 * folders. TheBuildsLayers turns the build's list into a Layers; FaultsIn walks the files and asks
 * FaultOf about each include, which answers with nothing or with what is wrong. The first test
 * does this for the real source. The second tries the rule itself on made-up paths and reads no
 * file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Installation.h"

namespace {

namespace fs = std::filesystem;

// What a folder of src/ may include from outside the project, besides the standard library: the libraries that the
// build gives it. The engine hands these on to every folder; the platform's own it keeps.
struct OutsideLibraries {
    // The folder that is given these libraries, with all below it; empty stands for every folder.
    std::string folder;
    std::vector<std::string> prefixes;
};
const std::vector<OutsideLibraries> Shared = {{"", {"fmt/", "glm/"}}, {"app", {"CLI/"}}};

// The slash is asked for so that "app" holds "app/Options.cpp" but not "apple/Tree.cpp". The
// folder itself counts as within.
bool IsWithin(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The order of the folders of src/, lowest first: each may include those below it, and only the lowest sees the
// platform's headers.
class Layers {
public:
    explicit Layers(std::vector<std::string> folders) : folders(std::move(folders)) {}

    // What is wrong with an include in this file of src/, or nothing. A quoted header is a path in src/.
    std::optional<std::string> FaultOf(std::string_view file, std::string_view header, bool isQuoted) const {
        const std::optional<std::size_t> own = LevelOf(file);
        if (!own) return "it lies in no folder that the build knows";
        // A quoted header counts as the project's only if its first part is a known folder.
        // Others, such as "clipper.hpp", go on to the rule for outside libraries, as do all
        // headers in angle brackets.
        if (const std::optional<std::size_t> level = isQuoted ? LevelOf(header) : std::nullopt) {
            // Equal levels pass, so a folder may include itself. With engine at 0 and sdk at 1,
            // sdk/Java.h is a fault in engine/ but not in framework/.
            if (*level <= *own) return std::nullopt;
            return fmt::format("includes \"{}\", from {}/, which lies above {}/", header, folders[*level],
                               folders[*own]);
        }
        // front() needs a folder to be there, and one is: own was found among them above.
        if (IsWithin(file, folders.front()) || IsGiven(file, header)) return std::nullopt;
        return fmt::format("includes {}{}{}, which only {}/ sees", isQuoted ? '"' : '<', header, isQuoted ? '"' : '>',
                           folders.front());
    }

    // Where a path of src/ lies: the index of its folder.
    std::optional<std::size_t> LevelOf(std::string_view path) const {
        // A path without a slash is taken whole, so a bare folder name finds its level, while a
        // bare file name finds none.
        const auto found = std::ranges::find(folders, path.substr(0, path.find('/')));
        if (found == folders.end()) return std::nullopt;
        return found - folders.begin();
    }

    const std::vector<std::string>& Folders() const { return folders; }

private:
    // A standard header's name has neither a folder nor an extension.
    static bool IsGiven(std::string_view file, std::string_view header) {
        // "vector" passes, but "unistd.h" has a dot and does not. This also refuses the C headers
        // by their old names above the lowest folder: <cmath> passes there, <math.h> does not.
        if (header.find_first_of("./") == header.npos) return true;
        return std::ranges::any_of(Shared, [&](const OutsideLibraries& given) {
            return (given.folder.empty() || IsWithin(file, given.folder)) &&
                   std::ranges::any_of(given.prefixes, [&](const auto& prefix) { return header.starts_with(prefix); });
        });
    }

    std::vector<std::string> folders;
};

Layers TheBuildsLayers() {
    std::vector<std::string> folders;
    // VUNKEL_LAYERS comes from the build: folder names parted by white space, lowest first. Their
    // order is the whole rule, as a folder's index is its level.
    std::istringstream list(VUNKEL_LAYERS);
    for (std::string folder; list >> folder;) folders.push_back(folder);
    return Layers(std::move(folders));
}

// Each fault as "src/FILE:LINE: what".
std::vector<std::string> FaultsIn(const fs::path& source, const Layers& layers) {
    // Group 1 is the opening mark, which tells a quoted header from one in angle brackets, and
    // group 2 the header's path. The match starts at the line's beginning, so an include behind //
    // is not counted.
    static const std::regex Include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        // Relative and with forward slashes on every platform, as LevelOf cuts at the first '/'.
        const std::string file = fs::relative(entry.path(), source).generic_string();
        std::ifstream text(entry.path());
        std::smatch match;
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            // Counted before any line is skipped, so that the number is the line's place in the
            // file, from 1.
            ++number;
            // The plain search comes first because it is cheap and spares most lines the regex.
            if (line.find("include") == line.npos || !std::regex_search(line, match, Include)) continue;
            if (auto fault = layers.FaultOf(file, match[2].str(), match[1] == "\"")) {
                faults.push_back(fmt::format("src/{}:{}: {}", file, number, *fault));
            }
        }
    }
    return faults;
}

TEST(LayersTest, EveryIncludeOfTheSourceKeepsToTheLayers) {
    const Layers layers = TheBuildsLayers();
    const fs::path source = Installation::SourceFolder() / "src";
    // The list and the folders are compared both ways: each layer must exist, and below, each
    // entry directly in src/ must be a layer. A new folder therefore has to be given its place in
    // the order.
    for (const std::string& folder : layers.Folders()) EXPECT_TRUE(fs::is_directory(source / folder)) << folder;
    for (const auto& entry : fs::directory_iterator(source)) {
        EXPECT_TRUE(layers.LevelOf(entry.path().filename().string())) << entry.path() << " is in no layer";
    }
    for (const std::string& fault : FaultsIn(source, layers)) ADD_FAILURE() << fault;
}

TEST(LayersTest, AnIncludeUpwardsOrOfThePlatformAboveTheEngineIsAFault) {
    const Layers layers({"engine", "sdk", "library", "framework", "app"});
    struct Case {
        std::string_view file, header;
        bool isQuoted;
        std::string_view fault;
    };
    // An empty fault means that the include is allowed; otherwise the text must be part of the
    // answer. The levels here run from engine at 0 to app at 4, whatever the build's own list
    // says.
    const Case cases[] = {
        {"engine/core/World.cpp", "engine/render/Camera.h", true, ""},
        {"framework/Master.cpp", "sdk/Java.h", true, ""},
        {"engine/core/World.cpp", "sdk/Java.h", true, "\"sdk/Java.h\", from sdk/, which lies above engine/"},
        {"library/MySO.cpp", "framework/Master.h", true, "from framework/, which lies above library/"},
        {"engine/host/Window.cpp", "SDL.h", false, ""},
        {"engine/storage/Storage.cpp", "sqlite3.h", false, ""},
        {"sdk/Java.cpp", "SDL.h", false, "<SDL.h>, which only engine/ sees"},
        {"framework/Master.cpp", "GLES3/gl3.h", false, "<GLES3/gl3.h>, which only engine/ sees"},
        {"library/MySO.cpp", "clipper.hpp", true, "\"clipper.hpp\", which only engine/ sees"},
        {"framework/Master.cpp", "unistd.h", false, "only engine/ sees"},
        {"framework/Master.cpp", "vector", false, ""},
        {"framework/Master.cpp", "glm/vec2.hpp", false, ""},
        {"app/Options.cpp", "CLI/CLI.hpp", false, ""},
        {"framework/Master.cpp", "CLI/CLI.hpp", false, "only engine/ sees"},
        {"tools/Other.cpp", "vector", false, "no folder that the build knows"},
    };
    for (const Case& test : cases) {
        const std::optional<std::string> fault = layers.FaultOf(test.file, test.header, test.isQuoted);
        if (test.fault.empty()) {
            EXPECT_EQ(fault, std::nullopt) << test.file << " including " << test.header;
        } else {
            EXPECT_THAT(fault, testing::Optional(testing::HasSubstr(test.fault))) << test.file;
        }
    }
}

}  // namespace
