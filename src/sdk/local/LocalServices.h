#pragma once

#include <filesystem>

// Puts the implementations that ship behind every interface, as the services file describes them.
// The path may be empty. Throws `ContentError` when the file is missing or malformed.
void InstallLocalServices(const std::filesystem::path& servicesFile);
