#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Json.h"

// A bounded file in the player's folder that takes, a line each, what a service would send.
class EventFile {
public:
    explicit EventFile(const std::string& name);

    void WriteEvent(const std::string& name, const Json::Members& parameters) const;
    void Write(const Json::Members& line) const;

private:
    std::filesystem::path path;
};

// Where a file of the player's lies; empty in a run that writes nothing.
std::filesystem::path PlayerFile(const std::string& name);
