/*
 * Runs the application against a real data folder, ends or kills it, and launches it again to see
 * which saved values survive. Most tests follow the same path: set values, quit or run frames,
 * damage the file, the folder or the disk, relaunch and read back. Storage::IsSaving() tells
 * whether the running application is writing at all. The last test checks the plain text files by
 * themselves, without a relaunch.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/storage/FolderLock.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TextFile.h"
#include "support/AppTest.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte, so damaged databases can be compared exactly. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// While it lives, no file can be written beyond this size.
class FullDisk {
public:
    // By default SIGXFSZ ends a process that writes past the limit. Ignoring it turns the overrun
    // into a failed write, which the storage can handle like a full disk.
    explicit FullDisk(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again in the destructor.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int);
};

class StorageTest : public AppTest {
protected:
    fs::path File() const { return DataDir() / "save.db"; }
    // After this no application is running, so a test may read or overwrite the file before it
    // calls Relaunch().
    void SaveLevelAndQuit(int level) {
        Prefs().SetInt("level", level);
        app.reset();
    }
};

TEST_F(StorageTest, ValuesKeepTheirKindAndTableAcrossLaunches) {
    // In a URI, "?", "#" and "%20" would be read as query, fragment and escape. The file must
    // still land in the folder with this literal name.
    settings.dataDir = DataDir() / "odd ?name#%20";
    Relaunch();
    // The length is given because the text holds a zero byte, where a plain C string would end: 4
    // for "it's", 1 each for space, zero and space, and 2 for the é make 9.
    const std::string text("it's \0 é", 9);
    Prefs().SetString("a'; DROP TABLE prefs; --", text);
    Prefs().SetString("digits", "007");
    Prefs().SetFloat("float", 0.1f);
    Prefs().SetDouble("whole", 2);
    Prefs().SetLong("long", 1LL << 40);
    Prefs().SetInt("gone", 1);
    // The same key as in Prefs(), with another kind, shows that the two tables do not share their
    // keys.
    SaveFile().SetBool("float", true);
    RunFrames();
    Prefs().DeleteKey("gone");
    Relaunch();

    EXPECT_TRUE(fs::exists(settings.dataDir / "save.db"));
    EXPECT_EQ(Prefs().GetString("a'; DROP TABLE prefs; --"), text);
    EXPECT_EQ(Prefs().GetString("digits"), "007");
    // A value read as another kind gives the default: the string "007" does not become 7, and
    // below, 2 to the power of 40 is not cut down to an int.
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs().GetDouble("whole"), 2);
    EXPECT_EQ(Prefs().GetLong("long"), 1LL << 40);
    EXPECT_EQ(Prefs().GetInt("long", -1), -1);
    EXPECT_FALSE(Prefs().HasKey("gone"));

    Prefs().DeleteAll();
    Relaunch();
    EXPECT_FALSE(Prefs().HasKey("float"));
    EXPECT_TRUE(SaveFile().GetBool("float"));
}

TEST_F(StorageTest, AKilledGameKeepsWholeFramesOnly) {
    // Closed before the fork, so that the child opens the storage itself and shares no open
    // application with its parent.
    app.reset();
    const pid_t child = fork();
    if (child == 0) {
        Application killed(settings);
        for (int frame = 1;; ++frame) {
            Prefs().SetInt("frame", frame);
            SaveFile().SetInt("frame", frame);
            // SIGKILL cannot be caught, so nothing gets a chance to flush. Frame 50 has set its
            // values but has not been run, which leaves 49 as the last whole frame in both tables.
            if (frame == 50) std::raise(SIGKILL);
            killed.RunFrame(FrameSeconds);
        }
    }
    waitpid(child, nullptr, 0);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("frame"), 49);
    EXPECT_EQ(SaveFile().GetInt("frame"), 49);
    EXPECT_TRUE(Storage::IsSaving());
}

TEST_F(StorageTest, EveryBrokenFileIsKeptAsideAndANewOneMade) {
    SaveLevelAndQuit(3);
    const std::string sound = ReadFile(File());
    // Three kinds of damage: a text that is no database, a file cut in half, and one whose first
    // 4096 bytes are intact while the rest is overwritten.
    const std::string broken[] = {"no database", sound.substr(0, sound.size() / 2),
                                  sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
    for (const std::string& bytes : broken) {
        std::ofstream(File(), std::ios::binary) << bytes;
        Relaunch();
        EXPECT_TRUE(Storage::IsSaving());
        EXPECT_FALSE(Prefs().HasKey("level"));
        // Leaves a healthy file with level 4, so the next round starts from a working store, and
        // the last one is there for the final relaunch.
        SaveLevelAndQuit(4);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(DataDir() / fmt::format("save.db.broken-{}", i + 1)), broken[i]);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), 4);
}

TEST_F(StorageTest, AFullDiskIsLoggedOnceAndCaughtUpWithLater) {
    {
        // With a limit of 0 not a single byte can be added to any file.
        const FullDisk full(0);
        Prefs().SetInt("level", 5);
        RunSeconds(12);
    }
    EXPECT_FALSE(Storage::IsSaving());
    EXPECT_EQ(Prefs().GetInt("level"), 5);
    // Twelve seconds of failing to save may give only one message, not one for each attempt.
    EXPECT_EQ(Logged("not being saved"), 1);
    EXPECT_TRUE(RunUntil(Storage::IsSaving));
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), 5);
}

TEST_F(StorageTest, ALaunchOnAFullDiskStillReadsTheProgress) {
    SaveLevelAndQuit(3);
    {
        const FullDisk full(0);
        app = std::make_unique<Application>(settings);
    }
    EXPECT_FALSE(Storage::IsSaving());
    // The value read during the full disk counts: 3 + 1 gives the 4 that must be saved once there
    // is room.
    Prefs().SetInt("level", Prefs().GetInt("level") + 1);
    EXPECT_TRUE(RunUntil(Storage::IsSaving));
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), 4);
}

TEST_F(StorageTest, ARunThatCouldNotReadTheProgressNeverWritesOverIt) {
    SaveLevelAndQuit(30);
    // += lengthens the last name of the path, so the folder moves beside the data folder and not
    // into it.
    const fs::path away = DataDir() += "-away";
    fs::rename(DataDir(), away);
    std::ofstream(DataDir()) << "in the folder's way";
    Relaunch();
    Prefs().SetInt("level", 1);
    RunFrames();
    EXPECT_FALSE(Storage::IsSaving());

    fs::remove(DataDir());
    fs::rename(away, DataDir());
    // Even with the folder back in place this run must not start saving, since its level 1 was set
    // without knowing of the stored 30.
    EXPECT_FALSE(RunUntil(Storage::IsSaving));
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), 30);
}

TEST_F(StorageTest, ASecondCopyReadsTheProgressAndNeverWrites) {
    SaveLevelAndQuit(3);
    {
        // Holding the lock plays the part of a first copy. It is released at the end of the block,
        // yet the application launched meanwhile stays a reader for its whole run.
        const FolderLock firstCopy(DataDir());
        Relaunch();
    }
    EXPECT_EQ(Prefs().GetInt("level"), 3);
    Prefs().SetInt("level", 9);
    EXPECT_FALSE(RunUntil(Storage::IsSaving));
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), 3);
}

TEST_F(StorageTest, TextFilesStayBoundedAndWhole) {
    const fs::path lines = DataDir() / "lines.jsonl", text = DataDir() / "text.json";
    // Each line takes 4 bytes with its newline, so two fill the limit of 8. "six" moves the first
    // pair to lines.jsonl.1, and "end" replaces that with the second pair.
    for (const char* line : {"one", "two", "six", "ten", "end"}) EXPECT_TRUE(TextFile::AppendLine(lines, line, 8));
    EXPECT_EQ(ReadFile(DataDir() / "lines.jsonl.1"), "six\nten\n");
    EXPECT_TRUE(TextFile::Replace(text, "old"));
    bool isWritten = true;
    {
        const FullDisk full(6);
        // Replace() runs only if AppendLine() has returned false, which is what is expected, so
        // both get their turn. Of the append, 2 bytes would still fit after "end\n", but no part
        // of the line may remain.
        isWritten = TextFile::AppendLine(lines, "too long") || TextFile::Replace(text, "too long");
    }
    EXPECT_FALSE(isWritten);
    EXPECT_EQ(ReadFile(lines), "end\n");
    EXPECT_EQ(ReadFile(text), "old");
}

}  // namespace
