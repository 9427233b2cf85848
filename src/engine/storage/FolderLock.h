#pragma once

#include <filesystem>

// Claims a folder for this copy of the game. The claim ends with the lock, or with the process however that ends.
class FolderLock {
public:
    // Makes the folder where it is missing, and throws when it cannot.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeldByAnother() const { return isHeldByAnother; }

private:
    int descriptor = -1;
    bool isHeldByAnother = false;
};
