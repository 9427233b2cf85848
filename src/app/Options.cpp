#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/Installation.h"
#include "engine/host/Window.h"

namespace {

constexpr int LargestSide = 8192;
constexpr int UsageStatus = 2;

std::optional<int> ParseSide(std::string_view text, int smallest) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && side >= smallest && side <= LargestSide ? std::optional(side) : std::nullopt;
}

// No smaller than a window keeps, so that the size asked for is the size given.
Vec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross), Window::SmallestWidth);
    const auto height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1), Window::SmallestHeight);
    if (!width || !height) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, from {}x{} to {}x{}, such as 540x960", Window::SmallestWidth,
                                  Window::SmallestHeight, LargestSide, LargestSide));
    }
    return {*width, *height};
}

}  // namespace

std::optional<int> Options::Parse(int argc, char** argv, const std::string& program, const std::string& description,
                                  const std::function<void(CLI::App&)>& addMore) {
    CLI::App parser(description, program);
    parser.add_option("--data-dir", dataDir, "The folder of the player's files")->type_name("DIR");
    parser.add_option("--services", servicesFile, "A file that plays the publisher's servers")->type_name("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    parser.add_flag("--verbose", verbose, "Also log to the terminal");
    parser.set_version_flag("--version", program + " " + Installation::Version());
    if (addMore) addMore(parser);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return UsageStatus;
    }
    return std::nullopt;
}

LaunchSettings Options::ToLaunchSettings() const {
    LaunchSettings settings;
    settings.contentFolders = {Installation::ContentFolder()};
    settings.dataDir = dataDir;
    settings.version = Installation::Version();
    settings.windowSize = size.value_or(settings.windowSize);
    settings.verbose = verbose;
    return settings;
}
