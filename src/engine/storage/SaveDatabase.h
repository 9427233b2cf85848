#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/storage/StoredValue.h"

struct sqlite3;

// The file is not a database of ours, or is damaged. Every other failure is a plain `std::runtime_error`.
class BrokenDatabase : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// An SQLite file of key-and-value tables.
class SaveDatabase {
public:
    // `Frozen` reads without the side files that `Read` has to make, and so also where nothing can be written.
    enum class Access { Write, Read, Frozen };

    SaveDatabase(const std::filesystem::path& file, Access access);

    void CheckIntegrity();
    void EnsureTable(std::string_view table);
    StoredValues ReadTable(std::string_view table);
    void Put(std::string_view table, const std::string& key, const StoredValue& value);
    void Delete(std::string_view table, const std::string& key);

    // All that `work` does, or none of it if it throws.
    void InTransaction(const std::function<void()>& work);
    // Waits until what is committed is on the disk.
    void Sync();

private:
    void Run(const std::string& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
