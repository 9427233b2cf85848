#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

using StoredValue = std::variant<std::int64_t, double, std::string>;
// A table of the save file, by key.
using StoredValues = std::map<std::string, StoredValue>;
