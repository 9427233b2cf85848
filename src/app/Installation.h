#pragma once

#include <filesystem>
#include <string>

// What the build knows of itself.
namespace Installation {

std::string Version();
// The checkout that it was built from.
std::filesystem::path SourceFolder();
// The one installed with the program, or else the checkout's.
std::filesystem::path ContentFolder();

}  // namespace Installation
