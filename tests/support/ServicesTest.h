#pragma once

#include <fstream>

#include "app/Game.h"
#include "support/UiTest.h"

// The game's services, started as at a launch, and the files that they write.
class ServicesTest : public UiTest {
protected:
    // Launches with this services file, and gives services without a delay the time to answer.
    void Launch(const std::string& services = "{}") {
        Relaunch(services);
        RunStartUpHooks();
        RunSeconds(0.5);
    }
    void LaunchAt(const std::string& time) {
        settings.now = Calendar::Parse(time).value();
        Launch();
    }

    // The lines that a file of the player's has gained since the last call.
    std::vector<std::string> TakeLines(const std::string& name) const {
        std::vector<std::string> lines;
        std::ifstream file(DataDir() / name);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        std::filesystem::remove(DataDir() / name);
        return lines;
    }
};
