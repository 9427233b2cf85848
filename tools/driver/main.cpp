/*
 * Starts the game from the command line and plays a script against it. The options are parsed
 * first, then checked and turned into launch settings, from which a session is made for the script
 * to run in. Failures thrown on the way end in main as a message and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Script.h"
#include "app/Game.h"
#include "app/Installation.h"
#include "app/Options.h"
#include "engine/host/Heap.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

// The parser writes into these fields by reference, so the struct has to outlive the parsing. The
// values set below are the defaults.
struct DriverOptions {
    void AddTo(CLI::App& parser) {
        parser.add_option("--seed", seed, "The seed of all random numbers");
        parser.add_option("--now", now, "The local time at the launch")->capture_default_str();
        parser.add_option("--scene", scene, "The first scene")->capture_default_str();
        parser.add_flag("--no-render", noRender, "Draw only for `shot`");
        parser.add_option("script", script, "A file with a command a line, or - for standard input")->required();
    }

    std::uint64_t seed = 0;
    std::string now = "2027-03-10T14:37:00";
    std::string scene = FirstScene;
    bool noRender = false;
    std::string script;
};

void Drive(const Options& options, const DriverOptions& driver) {
    std::ifstream file(driver.script);
    // For `-` the file is opened in vain, and that failure must not count.
    if (driver.script != "-" && !file) throw std::runtime_error("cannot read " + driver.script);
    const std::optional<LocalTime> now = Calendar::Parse(driver.now);
    if (!now) throw std::runtime_error("--now: expected a time such as 2027-03-10T14:37:00");

    // Declared before the session and so destroyed after it, which keeps the data folder there for
    // as long as the game runs.
    const TemporaryFolder scratch;
    LaunchSettings launch = options.ToLaunchSettings();
    if (launch.dataDir.empty()) launch.dataDir = scratch.Path();
    launch.contentFolders.push_back(Installation::SourceFolder() / "tests/content");
    launch.seed = driver.seed;
    launch.now = *now;

    Session session({launch, options.servicesFile, driver.scene, !driver.noRender});
    RunScript(driver.script == "-" ? std::cin : file, session);
}

}  // namespace

// The try covers the whole body, so the session is already destroyed when the handler prints.
int main(int argc, char** argv) try {
    PrepareHeap();
    Options options;
    DriverOptions driver;
    const auto status = options.Parse(argc, argv, "vunkel-drive", "Plays Vunkel from a script, with no display.",
                                      [&driver](CLI::App& parser) { driver.AddTo(parser); });
    // A status means that parsing has settled the outcome, and nothing is launched.
    if (status) return *status;
    Drive(options, driver);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vunkel-drive: {}\n", error.what());
    return 1;
}
