/*
 * Keeps two in-memory stores in step with one database file, and lets the game go on when that
 * file is out of reach. `Open` loads the values, the game then changes them in memory, and
 * `Commit` writes the changed keys in one transaction. Work on the file for writing runs through
 * `Attempt`, which turns exceptions into `isSaving`, a log line and a time to try again. A file
 * that turns out to hold something other than what this run started from is given up, not
 * overwritten.
 */
#include "engine/storage/Storage.h"

#include <optional>
#include <utility>

#include "engine/core/AppSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/SaveDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr double RetrySeconds = 5;
constexpr std::string_view PrefsTable = "prefs", SaveFileTable = "savefile";

struct Contents {
    StoredValues prefs, saveFile;
    bool operator==(const Contents&) const = default;
};

Contents ReadContents(SaveDatabase& database) {
    Contents contents;
    // One transaction, so both tables show the same state of the file.
    database.InTransaction([&] { contents = {database.ReadTable(PrefsTable), database.ReadTable(SaveFileTable)}; });
    return contents;
}

// As much as can be had of a file that we may not write.
Contents Peek(const fs::path& file) {
    // `Read` goes first because `Frozen` does without the side files, and so misses commits that
    // are still in the log.
    for (const auto access : {SaveDatabase::Access::Read, SaveDatabase::Access::Frozen}) {
        try {
            SaveDatabase database(file, access);
            return ReadContents(database);
        } catch (const std::exception&) {
            continue;
        }
    }
    // Also the answer for a file that does not exist.
    return {};
}

SaveDatabase OpenForWriting(const fs::path& file) {
    // As a `BrokenDatabase` it makes `Connect` move the folder aside, where a plain failure to
    // open would not.
    if (fs::is_directory(file)) throw BrokenDatabase("it is a folder");
    SaveDatabase database(file, SaveDatabase::Access::Write);
    database.CheckIntegrity();
    database.InTransaction([&database] {
        for (const auto table : {PrefsTable, SaveFileTable}) database.EnsureTable(table);
    });
    return database;
}

// To the first free name of "save.db.broken-1", "save.db.broken-2" and so on, with SQLite's side files.
fs::path MoveAside(const fs::path& file) {
    fs::path aside;
    // `aside` starts empty to force the first round. If "save.db.broken-1" exists, the second
    // round tries "save.db.broken-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fs::path(file) += fmt::format(".broken-{}", number);
    }
    // The database itself goes last: if a rename fails before it, "save.db" is still found at the
    // next try. A log left behind could be taken for that of the new database.
    for (const char* ending : {"-wal", "-shm", "-journal", ""}) {
        const fs::path source = fs::path(file) += ending;
        if (fs::exists(source)) fs::rename(source, fs::path(aside) += ending);
    }
    return aside;
}

}  // namespace

// The two stores, and what keeps the file in step with them.
class Stores {
public:
    void Open(const fs::path& dataDir) {
        file = dataDir / "save.db";
        Attempt([this] { startedFrom = Connect(); });
        // Without a database the game still starts from what can be read, and `startedFrom`
        // records what that was.
        if (!database) startedFrom = Peek(file);
        prefs.values = startedFrom.prefs;
        saveFile.values = startedFrom.saveFile;
    }

    void Commit() {
        const bool hasChanges = !prefs.changedKeys.empty() || !saveFile.changedKeys.empty();
        // While saving works, a frame without changes costs no write. While it fails, a try is
        // made even without changes, so `isSaving` can recover by itself: after a failure at
        // second 100, the next is due at 105.
        if (isSaving ? hasChanges : Time::Now(Clock::Real) >= retryAt) Write();
    }

    void Flush() {
        // Tries at once, without regard to `retryAt`.
        Write();
        if (isSaving) Attempt([this] { database->Sync(); });
    }

    KeyValueStore prefs, saveFile;
    // While this is true, `database` holds a connection.
    bool isSaving = false;

private:
    // Runs a step that needs the file, and keeps `isSaving` and the log up to date with how it went.
    void Attempt(const std::function<void()>& step) {
        try {
            step();
            isSaving = true;
            if (std::exchange(isFailureLogged, false)) Log::Info("Progress is being saved again");
        } catch (const std::exception& error) {
            isSaving = false;
            retryAt = Time::Now(Clock::Real) + RetrySeconds;
            // Of several failures in a row just the first is logged, until a success resets the
            // flag.
            if (std::exchange(isFailureLogged, true)) return;
            Log::Warning("Progress is not being saved to {}: {}", file.string(), error.what());
        }
    }

    Contents Connect() {
        // Claimed before the file is opened, and kept between tries. If claiming throws, `lock`
        // stays empty and the next try starts over.
        if (!lock) lock.emplace(file.parent_path());
        if (lock->IsHeldByAnother()) Renounce("another copy of the game is using it");
        try {
            return Adopt(OpenForWriting(file));
        } catch (const BrokenDatabase& error) {
            const fs::path aside = MoveAside(file);
            Log::Warning("{} cannot be used ({}), and is now {}", file.string(), error.what(), aside.string());
            // Outside the `try`, so a second failure goes to `Attempt` and does not move another
            // file.
            return Adopt(OpenForWriting(file));
        }
    }

    Contents Adopt(SaveDatabase opened) {
        // Read before `database` is set: if a table has the wrong shape, the exception closes
        // `opened` and reaches `Connect` with `database` still empty.
        Contents contents = ReadContents(opened);
        database = std::move(opened);
        return contents;
    }

    // Gives up the file for the rest of this run.
    [[noreturn]] void Renounce(const char* reason) {
        isRenounced = true;
        database.reset();
        lock.reset();
        throw std::runtime_error(reason);
    }

    void Write() {
        // The path is empty until `Open` has run.
        if (file.empty() || isRenounced) return;
        // Say `Open` could read nothing, so `startedFrom` is empty. If the file later opens with
        // three preferences in it, the two differ and the file is given up; if it is empty too,
        // the changes are written.
        Attempt([this] {
            // A run that began without the player's progress must not write over it when the file comes within reach.
            if (!database && Connect() != startedFrom) Renounce("it holds progress that this run has not seen");
            database->InTransaction([this] {
                WriteChanges(PrefsTable, prefs);
                WriteChanges(SaveFileTable, saveFile);
            });
            // Cleared after the commit, so that a write that fails keeps its keys for the next
            // try.
            prefs.changedKeys.clear();
            saveFile.changedKeys.clear();
        });
    }

    void WriteChanges(std::string_view table, const KeyValueStore& store) {
        for (const std::string& key : store.changedKeys) {
            const auto found = store.values.find(key);
            // A changed key that has no value any more was deleted.
            found == store.values.end() ? database->Delete(table, key) : database->Put(table, key, found->second);
        }
    }

    fs::path file;
    // Declared before `database`, so that it is destroyed after it and the claim outlasts the
    // connection.
    std::optional<FolderLock> lock;
    std::optional<SaveDatabase> database;
    Contents startedFrom;
    double retryAt = 0;
    bool isFailureLogged = false, isRenounced = false;
};

KeyValueStore& Prefs() { return AppSlot<Stores>().prefs; }
KeyValueStore& SaveFile() { return AppSlot<Stores>().saveFile; }

void Storage::Open(const fs::path& dataDir) { AppSlot<Stores>().Open(dataDir); }
void Storage::Commit() { AppSlot<Stores>().Commit(); }
void Storage::Flush() { AppSlot<Stores>().Flush(); }
bool Storage::IsSaving() { return AppSlot<Stores>().isSaving; }
