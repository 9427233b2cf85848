#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/Device.h"
#include "engine/core/Time.h"

// What the real machine says. Only hosts ask; the game is handed the answers.
namespace Machine {

std::chrono::seconds UtcOffset();
LocalTime LocalNow();
// From the network interfaces; nothing is sent.
Reachability NetworkReachability();
std::filesystem::path ProgramFolder();
// $XDG_DATA_HOME, or its default. Empty for a user without a home.
std::filesystem::path DataHome();

}  // namespace Machine
