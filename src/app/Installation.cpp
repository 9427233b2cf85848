#include "app/Installation.h"

#include "engine/host/Machine.h"

std::string Installation::Version() { return VUNKEL_VERSION; }
std::filesystem::path Installation::SourceFolder() { return VUNKEL_SOURCE_DIR; }

std::filesystem::path Installation::ContentFolder() {
    const std::filesystem::path installed = (Machine::ProgramFolder() / VUNKEL_INSTALLED_CONTENT).lexically_normal();
    std::error_code ignored;
    return std::filesystem::is_directory(installed, ignored) ? installed : SourceFolder() / "content";
}
