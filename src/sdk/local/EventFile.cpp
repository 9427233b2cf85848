/*
 * Appends each record as one line of JSON to a file in the device's data folder.
 */
#include "sdk/local/EventFile.h"

#include "engine/core/Device.h"
#include "engine/storage/TextFile.h"

EventFile::EventFile(const std::string& name) : path(PlayerFile(name)) {}

void EventFile::WriteEvent(const std::string& name, const Json::Members& parameters) const {
    Write({{"event", name}, {"params", parameters}});
}

void EventFile::Write(const Json::Members& line) const {
    if (!path.empty()) TextFile::AppendLine(path, Json(line).Dump());
}

std::filesystem::path PlayerFile(const std::string& name) {
    const std::filesystem::path& folder = Device::Current().dataDir;
    // An empty folder stays empty: joined with the name it would become a relative path, and lines
    // would land in the working directory.
    return folder.empty() ? folder : folder / name;
}
