/*
 * Makes a uniquely named folder among the system's temporary files and removes it again, ignoring
 * errors because a destructor must not throw.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>
#include <string>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vunkel-XXXXXX";
    // `mkdtemp` puts the final name into `pattern` itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
