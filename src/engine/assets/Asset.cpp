/*
 * Takes an asset's name from its path: "art/ui/panel.svg" gives "panel".
 */
#include "engine/assets/Asset.h"

#include <filesystem>

std::string Asset::FileName() const { return std::filesystem::path(path).stem(); }
