#pragma once

#include <filesystem>

// Makes the running application into Vunkel: its types, and its outside services as the services file describes them.
// The path may be empty. Throws when the file is missing or malformed.
void SetUpGame(const std::filesystem::path& servicesFile);

// Makes what exists before the first scene and outlives every scene.
void RunStartUpHooks();

inline constexpr const char* FirstScene = "Loading";
