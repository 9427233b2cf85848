#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/AppSlot.h"
#include "engine/core/Callback.h"

enum class Platform { Desktop, Android, WindowsEditor, LinuxEditor, MacEditor };
enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

// What the game knows of the machine, and what it wishes of it. The host fills in the one and heeds the other.
struct Device {
    static Device& Current() { return AppSlot<Device>(); }

    Platform platform = Platform::Desktop;
    Reachability reachability = Reachability::LocalNetwork;
    bool hasFocus = true;
    std::string appVersion;
    // The folder of the player's files.
    std::filesystem::path dataDir;

    int targetFrameRate = 60;
    bool verticalSync = true;
    bool multiTouch = true;
    bool runInBackground = false;
    bool wantsToQuit = false;

    // Raise it with a number of milliseconds to rumble, or with 0 to stop.
    CallbackList<int> rumble;
};
