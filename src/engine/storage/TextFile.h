#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

// Writes the text files of the player's folder. Neither call throws: where the file cannot be written it stays as
// it was, and the answer is false.
namespace TextFile {

inline constexpr std::size_t DefaultMaxBytes = 1 << 20;

// Adds the line and a line break. A file that would outgrow `maxBytes` first becomes "<name>.1", replacing the last.
bool AppendLine(const std::filesystem::path& file, std::string_view line, std::size_t maxBytes = DefaultMaxBytes);
// A reader sees the old text or the new, and never a part of either.
bool Replace(const std::filesystem::path& file, std::string_view text);

}  // namespace TextFile
