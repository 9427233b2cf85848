#pragma once

#include <filesystem>

// Sends the log to "vunkel.log" in the folder, if there is one and it can be written; when verbose, also to the
// terminal.
void OpenLog(const std::filesystem::path& dataDir, bool verbose);
