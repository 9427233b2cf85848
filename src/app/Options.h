#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/host/Application.h"

namespace CLI {
class App;
}

// The command-line options that the game and its driver share.
struct Options {
    // Reads them, and any that `addMore` adds. Where the program should end instead, as after `--help` or a bad
    // option, it has said why and answers with the exit status.
    std::optional<int> Parse(int argc, char** argv, const std::string& program, const std::string& description,
                             const std::function<void(CLI::App&)>& addMore = nullptr);
    // The content, the version and what these options say. The clock and the seed are left to the caller.
    LaunchSettings ToLaunchSettings() const;

    std::filesystem::path dataDir;
    std::filesystem::path servicesFile;
    std::optional<Vec2> size;
    bool verbose = false;
};
