/*
 * Reads and writes key-and-value tables through one SQLite connection. Each query is a short-lived
 * `Statement`, which turns error codes into exceptions and SQLite's column types into
 * `StoredValue` kinds. The type of the exception matters to the caller: `BrokenDatabase` makes
 * `Stores` move the file away, while a plain error leaves it in place. Tables must exist before
 * they are read or written, so `EnsureTable` comes first on a new file.
 */
#include "engine/storage/SaveDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>

namespace {

// How long to wait for another program that has the file locked.
constexpr int BusyMilliseconds = 100;

// SQLite keeps just the latest error of a connection, so this must run before another call on it.
// A busy file or a full disk stays a plain error, since the file itself may be sound.
[[noreturn]] void ThrowLastError(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    // Our statements are sound, so a plain error means that a table is not of our shape.
    const bool isBroken = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
    if (isBroken) throw BrokenDatabase(sqlite3_errmsg(connection));
    throw std::runtime_error(sqlite3_errmsg(connection));
}

std::string ToUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // A '?' or '#' in a path would otherwise end the file name early. "/a b" becomes "%2Fa%20b",
    // which SQLite decodes again. The byte is unsigned because `isalnum` is undefined for negative
    // values.
    for (const unsigned char c : file.string())
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return uri;
}

const char* UriOptions(SaveDatabase::Access access) {
    if (access == SaveDatabase::Access::Write) return "?mode=rwc";
    return access == SaveDatabase::Access::Read ? "?mode=ro" : "?mode=ro&immutable=1";
}

// Must be gone before the connection closes, as `sqlite3_close` refuses while a statement is open.
class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql) : connection(connection) {
        // When this throws, the destructor does not run, but SQLite has then left `statement` null
        // and there is nothing to finalize.
        Check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(statement, index, value)); }
    // The text must outlive the statement.
    void Bind(int index, const std::string& text) {
        // Without a destructor argument SQLite keeps the pointer and makes no copy.
        Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    // True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(statement);
        if (code != SQLITE_ROW && code != SQLITE_DONE) ThrowLastError(connection);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, so it counts the UTF-8 bytes, and text with a
        // zero byte inside comes back whole.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
    StoredValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            default: return Text(column);
        }
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) ThrowLastError(connection);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file, Access access) : connection(nullptr, sqlite3_close) {
    const std::string uri = ToUri(file) + UriOptions(access);
    sqlite3* opened = nullptr;
    // These flags ask for the most, and the `mode` in the URI narrows them.
    const int code =
        sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand out a connection even when opening fails, and it still has to be closed.
    connection.reset(opened);
    if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(code));
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    if (access != Access::Write) return;

    // SQLite falls back on reading without a word.
    if (sqlite3_db_readonly(opened, "main") == 1) throw std::runtime_error("the file is read-only");
    // So a commit survives the death of the program without waiting for the disk.
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
}

void SaveDatabase::CheckIntegrity() {
    // A sound file answers with the single row "ok". Worse damage may make the query itself fail,
    // which also ends as `BrokenDatabase`.
    Statement check(connection.get(), "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw BrokenDatabase("the file is damaged");
}

void SaveDatabase::EnsureTable(std::string_view table) {
    // `value` has no declared type, so SQLite stores a number as it was bound: 1 stays an integer
    // and 1.0 a real. A table name cannot be bound as a parameter, so it must be a plain
    // identifier.
    Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value) WITHOUT ROWID", table));
}

StoredValues SaveDatabase::ReadTable(std::string_view table) {
    StoredValues values;
    // `StoredValue` has no kind for NULL, so such rows count as absent.
    Statement rows(connection.get(), fmt::format("SELECT key, value FROM {} WHERE value IS NOT NULL", table));
    while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void SaveDatabase::Put(std::string_view table, const std::string& key, const StoredValue& value) {
    Statement put(connection.get(), fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?, ?)", table));
    put.Bind(1, key);
    // The kind that is held picks the `Bind` overload. Text is bound in place inside `value`,
    // which outlives `put`.
    std::visit([&put](const auto& held) { put.Bind(2, held); }, value);
    put.Step();
}

void SaveDatabase::Delete(std::string_view table, const std::string& key) {
    Statement remove(connection.get(), fmt::format("DELETE FROM {} WHERE key = ?", table));
    remove.Bind(1, key);
    remove.Step();
}

void SaveDatabase::InTransaction(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        // Inside the `try`, so that a commit that fails is rolled back too.
        Run("COMMIT");
    } catch (...) {
        // This fails, harmlessly, where SQLite has rolled back already.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Passed on unchanged, so that a `BrokenDatabase` keeps its type. The rollback avoids
        // `Run`, whose own exception would take its place.
        throw;
    }
}

// With `synchronous = NORMAL` a commit does not sync the log, but a checkpoint does, before it
// copies pages into the database.
void SaveDatabase::Sync() { Run("PRAGMA wal_checkpoint(PASSIVE)"); }

void SaveDatabase::Run(const std::string& sql) {
    if (sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        ThrowLastError(connection.get());
    }
}
