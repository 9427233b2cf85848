#include <fmt/core.h>

#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/host/Machine.h"
#include "engine/host/WindowHost.h"

namespace {

void Play(const Options& options) {
    LaunchSettings settings = options.ToLaunchSettings();
    if (settings.dataDir.empty() && !Machine::DataHome().empty()) settings.dataDir = Machine::DataHome() / "vunkel";
    settings.seed = std::random_device()();
    settings.now = Machine::LocalNow();
    settings.utcOffset = Machine::UtcOffset();

    Window window("Vunkel", options.size, Window::Kind::OnDisplay);
    settings.windowSize = window.PixelSize();
    Application app(settings);
    Device::Current().reachability = Machine::NetworkReachability();
    SetUpGame(options.servicesFile);
    RunStartUpHooks();
    app.OpenScene(FirstScene);
    WindowHost(app, window).Run();
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    if (const auto status = options.Parse(argc, argv, "vunkel", "Draw, colour and make music with the Vunkels.")) {
        return *status;
    }
    Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vunkel: {}\n", error.what());
    return 1;
}
