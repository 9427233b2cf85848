#pragma once

#include <filesystem>

// Makes the running application into Vunkel: its types, and its outside services as the services file describes them.
// The path may be empty. Throws when the file is missing or malformed.
void SetUpGame(const std::filesystem::path& servicesFile);

// Makes what outlives every scene. The window shows the first scene's first frame before it, since the first scene
// needs none of it; any other scene is opened after it.
void RunStartUpHooks();

inline constexpr const char* FirstScene = "Loading";
