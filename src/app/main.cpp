#include <fmt/core.h>

#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/host/Heap.h"
#include "engine/host/Machine.h"
#include "engine/host/WindowHost.h"

namespace {

std::unique_ptr<Application> Launch(const Options& options, Vec2 windowSize) {
    LaunchSettings settings = options.ToLaunchSettings();
    if (settings.dataDir.empty() && !Machine::DataHome().empty()) settings.dataDir = Machine::DataHome() / "vunkel";
    settings.seed = std::random_device()();
    settings.now = Machine::LocalNow();
    settings.utcOffset = Machine::UtcOffset();
    settings.windowSize = windowSize;

    auto app = std::make_unique<Application>(settings);
    Device::Current().reachability = Machine::NetworkReachability();
    SetUpGame(options.servicesFile);
    app->OpenScene(FirstScene);
    return app;
}

}  // namespace

int main(int argc, char** argv) try {
    PrepareHeap();
    Options options;
    if (const auto status = options.Parse(argc, argv, "vunkel", "Draw, colour and make music with the Vunkels.")) {
        return *status;
    }
    WindowHost("Vunkel", options.size, [&options](Vec2 size) { return Launch(options, size); }).Run(RunStartUpHooks);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vunkel: {}\n", error.what());
    return 1;
}
