/*
 * Appends to and replaces text files, and undoes or discards a write that fails.
 */
#include "engine/storage/TextFile.h"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Write(const fs::path& file, std::string_view text, std::ios::openmode mode) {
    std::ofstream stream(file, mode | std::ios::binary);
    stream << text;
    // Closed before the check, since buffered text may fail only when it is flushed.
    stream.close();
    return !stream.fail();
}

}  // namespace

bool TextFile::AppendLine(const fs::path& file, std::string_view line, std::size_t maxBytes) {
    std::error_code error;
    std::uintmax_t size = fs::file_size(file, error);
    if (error) size = 0;
    // With a limit of 100, a file of 95 bytes and a line of 5 make 101, so the file is moved. An
    // empty file stays, so an overlong line still gets written.
    if (size > 0 && size + line.size() + 1 > maxBytes) {
        fs::rename(file, fs::path(file) += ".1", error);
        if (error) return false;
        size = 0;
    }
    if (Write(file, std::string(line) + '\n', std::ios::app)) return true;
    // Half a line on a full disk would spoil the next one too.
    fs::resize_file(file, size, error);
    return false;
}

bool TextFile::Replace(const fs::path& file, std::string_view text) {
    // Beside the target, so that the rename stays within one file system and swaps the file in one
    // step.
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error;
    if (Write(draft, text, std::ios::trunc)) {
        fs::rename(draft, file, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}
