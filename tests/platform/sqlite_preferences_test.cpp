/*
 * Checks the preference stores from outside: shared expectations run against the in-memory and the
 * SQLite store, and further tests then lock, damage, replace or write-protect the SQLite file.
 * Each test gets a fixture with a fresh folder and a recording log, opens a store on a path in
 * that folder, acts on it, and compares values, file bytes and logged errors. Persistence is
 * judged by closing a store and opening the same path again. Helpers work around the store: raw
 * SQL and byte writes change its file directly, and a forked writer is killed to leave behind what
 * a crash would. What a helper needs from the file must be read before the next open, because
 * opening can move the file aside.
 */
#include "platform/sqlite/sqlite_preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/memory_preferences.h"
#include "support/file_permissions.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class RecordingLog final : public Log {
public:
    // The line is copied into a string because the view may point at text that is gone once the
    // call returns.
    void info(std::string_view line) override { infos.emplace_back(line); }
    void error(std::string_view line) override { errors.emplace_back(line); }

    std::vector<std::string> infos;
    // Tests compare the size of this list as well as its text, so one extra or missing error line
    // fails them.
    std::vector<std::string> errors;
};

// A folder of its own for each test: test processes run in parallel and a
// leftover moved-aside file from another run would change what a test sees.
class TempFolder {
public:
    TempFolder() : path_(fs::temp_directory_path() / uniqueName()) { fs::create_directories(path_); }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor. A folder that can't be removed is simply left behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would share the path, and whichever object died first would delete the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    static std::string uniqueName() {
        // The process id separates parallel runs, the counter separates folders within one process
        // (some tests make a second one beside the fixture's), and the random number covers a
        // process id that comes round again.
        static int made = 0;
        return "kelo_prefs_test_" + std::to_string(getpid()) + "_" + std::to_string(made++) + "_" +
               std::to_string(std::random_device{}());
    }

    fs::path path_;
};

std::string readBytes(const fs::path& file) {
    // Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
    // string, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are in place before a test opens the store.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string garbage(unsigned seed) {
    // The generator's sequence is fixed by its seed, so a test can call garbage(1) again to get
    // the expected bytes instead of keeping a copy.
    std::mt19937 random(seed);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Reads or edits a store file behind the store's back, as another program or
// a failing disk would. Returns the first column of each row.
std::vector<std::string> rawSql(const fs::path& file, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // A lambda without captures converts to the C callback SQLite expects, so the rows travel
    // through the void pointer. Returning 0 asks for the next row, and an SQL NULL is kept as an
    // empty string.
    auto keepRow = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    // A failure is recorded without leaving the function, so the message is still freed and the
    // connection closed. An open connection could hold locks that disturb the store under test.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), keepRow, &rows, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    return rows;
}

// Lets tests drop, reshape or guard the store's tables without spelling out their names.
std::vector<std::string> tableNames(const fs::path& file) {
    return rawSql(file, "SELECT name FROM sqlite_master WHERE type = 'table'");
}

constexpr int kFlags = 256;

std::string flagKey(int index) {
    // Index 7 gives "keloflag007", the key other tests use directly. Eleven characters and the
    // terminator fit in 16, and three digits cover each index below kFlags.
    char key[16];
    std::snprintf(key, sizeof key, "keloflag%03d", index);
    return key;
}

// Pattern A (pass 0) sets flag i to i % 2, pattern B (pass 1) to (i + 1) % 2.
int flagValue(int index, int pass) { return (index + pass) % 2; }

std::vector<int> readFlags(Preferences& prefs) {
    std::vector<int> flags;
    // Position i holds flag i, which describeFlags relies on. A flag that was not stored arrives
    // as 0.
    for (int i = 0; i < kFlags; ++i) flags.push_back(prefs.getInt(flagKey(i)));
    return flags;
}

// Turns the flags into a short verdict that a failed match can print. The two patterns differ at
// every index, so a half-applied save can't pass for either: 100 flags from B followed by 156 from
// A give "a mix: 156 flags as in A, 100 as in B".
std::string describeFlags(const std::vector<int>& flags) {
    int likeA = 0;
    int likeB = 0;
    int zero = 0;
    for (int i = 0; i < kFlags; ++i) {
        likeA += flags[i] == flagValue(i, 0);
        likeB += flags[i] == flagValue(i, 1);
        zero += flags[i] == 0;
    }
    // An empty store agrees with each pattern on half the flags, 128 and 128, and would be called
    // a mix without this check.
    if (zero == kFlags) return "all zero";
    if (likeA == kFlags) return "pattern A";
    if (likeB == kFlags) return "pattern B";
    return "a mix: " + std::to_string(likeA) + " flags as in A, " + std::to_string(likeB) + " as in B";
}

// Runs `work` on the store in a child process until the parent kills it. The
// child sends one byte down a pipe each time a write or batch has returned, so
// the parent knows what must already be safe in the file.
class WriterProcess {
public:
    using Work = void (*)(Preferences& prefs, int reportFd);
    struct Ending {
        // Counts the bytes received over the writer's whole life, including those that arrived
        // after the last awaitReports.
        int reported;
        // True only if SIGKILL ended the child. A writer that gave up by itself exits with a code
        // and leaves this false.
        bool killed;
    };

    WriterProcess(const fs::path& file, Work work) {
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe for the writer process";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            // The child keeps the write end only. runChild does not return, so the lines below
            // belong to the parent.
            close(fds[0]);
            runChild(file, work, fds[1]);
        }
        // The parent has to drop its copy of the write end. While it stays open, a read on the
        // pipe would wait for ever after the child's death instead of reporting the end.
        close(fds[1]);
        reports_ = fds[0];
        if (pid_ < 0) ADD_FAILURE() << "no writer process";
    }
    ~WriterProcess() {
        // stop() sets pid_ back to -1, so a writer that was already killed is not signalled or
        // waited for a second time.
        if (pid_ > 0) stop();
        if (reports_ >= 0) close(reports_);
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    // Blocks until the child has reported `count` writes in all; false if it died first.
    bool awaitReports(int count) {
        // The count covers the writer's whole life, so reports read earlier are not awaited again,
        // and a count of 0 returns without touching the pipe.
        while (reported_ < count) {
            if (!readReport()) return false;
        }
        return true;
    }

    Ending kill() {
        // The child must be dead before the pipe is drained, or a writer that saves for ever would
        // keep the loop below busy. Bytes it sent before dying stay readable: if 3 reports were
        // awaited and 2 more saves finished before the signal, the result says 5.
        int status = stop();
        while (readReport()) {
        }
        return {reported_, WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
    }

    static void report(int fd) {
        const char byte = 1;
        // Called in the child, where a test failure could not reach the runner. The exit code
        // makes Ending::killed false, and that is what the parent notices.
        if (write(fd, &byte, 1) != 1) _exit(5);
    }

private:
    // Never returns into the test runner: the child only ends by being killed.
    [[noreturn]] static void runChild(const fs::path& file, Work work, int reportFd) {
        try {
            RecordingLog log;
            auto prefs = SqlitePreferences::open(file, log);
            // A store that logged an error while opening may be keeping its values in memory, and
            // its reports would then prove nothing about the file.
            if (!log.errors.empty()) _exit(2);
            work(*prefs, reportFd);
        } catch (...) {
            _exit(4);
        }
        // Reached when the work returns by itself. _exit skips the exit handlers and buffered
        // output inherited from the test runner, which would otherwise run or appear twice.
        _exit(3);
    }

    bool readReport() {
        char byte = 0;
        // A result of 0 means the child is gone and the pipe is empty, and -1 is a failed read.
        // Both end the waiting.
        if (read(reports_, &byte, 1) != 1) return false;
        ++reported_;
        return true;
    }

    int stop() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        // Waiting collects the exit status and guarantees that the child has released its file
        // locks before the test opens the same file.
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    pid_t pid_ = -1;
    int reports_ = -1;
    int reported_ = 0;
};

void savePatternsForever(Preferences& prefs, int reportFd) {
    // The pass goes 0, 1, 0, 1, so the first save writes pattern A, the second B, and each save
    // changes every flag. A save cut short therefore can't hide behind values that were equal
    // anyway.
    for (int pass = 0;; pass = 1 - pass) {
        PreferencesBatch batch(prefs);
        for (int i = 0; i < kFlags; ++i) prefs.setInt(flagKey(i), flagValue(i, pass));
        batch.commit();
        // The report follows the commit, so the file may be one save ahead of the count but not
        // behind it.
        WriterProcess::report(reportFd);
    }
}

void writeVolumeThenWait(Preferences& prefs, int reportFd) {
    prefs.setInt("volume", 7);
    WriterProcess::report(reportFd);
    // Staying here keeps the store open until the kill, so no orderly close can help the value
    // into the file. pause() returns after a handled signal, hence the loop.
    for (;;) pause();
}

// ---- What both stores promise -------------------------------------------

struct Implementation {
    const char* name;
    // A factory rather than a finished store, so that each test builds its own in its own folder
    // and with its own log.
    std::unique_ptr<Preferences> (*make)(const fs::path& folder, Log& log);

    // GoogleTest finds this by argument lookup and prints the name in failure messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const Implementation& implementation, std::ostream* out) { *out << implementation.name; }
};

const Implementation kImplementations[] = {
    {"Memory",
     [](const fs::path&, Log&) -> std::unique_ptr<Preferences> { return std::make_unique<MemoryPreferences>(); }},
    {"Sqlite", [](const fs::path& folder, Log& log) { return SqlitePreferences::open(folder / "prefs.db", log); }},
};

class PreferencesContract : public testing::TestWithParam<Implementation> {
protected:
    void SetUp() override { prefs_ = GetParam().make(folder_.path(), log_); }
    // No contract test provokes a failure, so any error line fails it, even when the values came
    // out right.
    void TearDown() override { EXPECT_THAT(log_.errors, testing::IsEmpty()); }

    TempFolder folder_;
    RecordingLog log_;
    // Declared last so that the store is destroyed first, while its log and its folder still
    // exist.
    std::unique_ptr<Preferences> prefs_;
};

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesContract, testing::ValuesIn(kImplementations),
                         [](const testing::TestParamInfo<Implementation>& param) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

TEST_P(PreferencesContract, OnlyTheExactKeyReadsItsValue) {
    EXPECT_EQ(prefs_->getInt("never.written"), 0);
    prefs_->setInt("flag", 5);
    // Near misses for the ways a lookup can be too loose: a prefix, a longer key, another case, a
    // trailing space, and two patterns that SQL's LIKE would match with "flag".
    for (const char* other : {"fla", "flag5", "FLAG", "flag ", "f%", "fla_"}) {
        EXPECT_EQ(prefs_->getInt(other), 0) << other;
    }
    EXPECT_EQ(prefs_->getInt("flag"), 5);
}

TEST_P(PreferencesContract, AnEmptyKeyIsAKeyLikeAnyOther) {
    // A default string_view has a null data pointer, while "" has a valid one with length 0.
    // SQLite binds a null text pointer as NULL, so a store has to make both mean the same key.
    prefs_->setInt(std::string_view(), 3);
    EXPECT_EQ(prefs_->getInt(""), 3);
    EXPECT_EQ(prefs_->getInt(std::string_view()), 3);
}

TEST_P(PreferencesContract, LastWriteWinsAcrossTheWholeIntRange) {
    prefs_->setInt("neighbour", 42);
    // Zero comes after other values to show that it replaces them instead of being taken for "not
    // set". The neighbour shows that overwriting touches one key.
    for (int value : {1, -1, INT_MAX, INT_MIN, 0, 7}) {
        prefs_->setInt("key", value);
        EXPECT_EQ(prefs_->getInt("key"), value);
    }
    EXPECT_EQ(prefs_->getInt("neighbour"), 42);
}

TEST_P(PreferencesContract, CommittedBatchAppliesAllItsWrites) {
    prefs_->setInt("a", 1);
    prefs_->beginBatch();
    prefs_->setInt("a", 2);
    prefs_->setInt("b", 3);
    EXPECT_EQ(prefs_->getInt("a"), 2) << "a batch reads its own writes";
    EXPECT_TRUE(prefs_->commitBatch());
    EXPECT_EQ(prefs_->getInt("a"), 2);
    EXPECT_EQ(prefs_->getInt("b"), 3);
}

// Abandoning must restore the overwritten "a" and also remove the new "b". The second half then
// writes outside a batch and inside a new one, which would go wrong if the abandoned batch were
// still open.
TEST_P(PreferencesContract, AbandonedBatchLeavesThePreviousValuesAndTheStoreUsable) {
    prefs_->setInt("a", 1);
    prefs_->beginBatch();
    prefs_->setInt("a", 2);
    prefs_->setInt("b", 3);
    prefs_->abandonBatch();
    EXPECT_EQ(prefs_->getInt("a"), 1);
    EXPECT_EQ(prefs_->getInt("b"), 0);

    prefs_->setInt("c", 4);
    prefs_->beginBatch();
    prefs_->setInt("d", 5);
    prefs_->commitBatch();
    EXPECT_EQ(prefs_->getInt("c"), 4);
    EXPECT_EQ(prefs_->getInt("d"), 5);
}

// The scope's end stands in for an early return or exception between the first write and commit().
// The second block checks the other side: the destructor must not undo a batch that was committed.
TEST_P(PreferencesContract, BatchLeftUncommittedIsAbandoned) {
    prefs_->setInt("a", 1);
    {
        PreferencesBatch batch(*prefs_);
        prefs_->setInt("a", 2);
    }
    EXPECT_EQ(prefs_->getInt("a"), 1);
    {
        PreferencesBatch batch(*prefs_);
        prefs_->setInt("a", 3);
        batch.commit();
    }
    EXPECT_EQ(prefs_->getInt("a"), 3);
}

// ---- The SQLite file ------------------------------------------------------

class StoreTest : public testing::Test {
protected:
    fs::path file() const { return folder_.path() / "prefs.db"; }
    // The numbers start at 1 and a taken number is skipped, so the first file moved aside is
    // "prefs.db.broken-1".
    fs::path movedAside(int n) const { return folder_.path() / ("prefs.db.broken-" + std::to_string(n)); }
    // Every store a test opens through this writes to the same log, so error counts add up across
    // reopenings unless the test clears the list.
    std::unique_ptr<Preferences> open(const fs::path& at) { return SqlitePreferences::open(at, log_); }

    TempFolder folder_;
    RecordingLog log_;
};

using SqlitePreferencesTest = StoreTest;

TEST_F(SqlitePreferencesTest, CommittedValuesSurviveReopeningAndAbandonedOnesDoNot) {
    {
        auto prefs = open(file());
        prefs->setInt("volume", 1);
        PreferencesBatch save(*prefs);
        prefs->setInt("flag", 2);
        prefs->setInt("room", 3);
        save.commit();
        // The batch object still exists here but is committed, so this write stands alone and must
        // survive. At the end of the block the abandoned batch is destroyed first, then the store
        // closes.
        prefs->setInt("volume", 4);
        PreferencesBatch abandoned(*prefs);
        prefs->setInt("room", 99);
        prefs->setInt("extra", 99);
    }
    auto prefs = open(file());
    EXPECT_EQ(prefs->getInt("volume"), 4);
    EXPECT_EQ(prefs->getInt("flag"), 2);
    EXPECT_EQ(prefs->getInt("room"), 3);
    EXPECT_EQ(prefs->getInt("extra"), 0);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(movedAside(1)));
}

TEST_F(SqlitePreferencesTest, AnEmptyFileIsANewStoreNotDamage) {
    // SQLite treats a file of zero bytes as a new database, so there is nothing here to move
    // aside.
    writeBytes(file(), "");
    open(file())->setInt("a", 1);
    EXPECT_EQ(open(file())->getInt("a"), 1);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(movedAside(1)));
}

TEST_F(SqlitePreferencesTest, KeysAreDataNeverSql) {
    const std::vector<std::string> keys = {
        "a'; DROP TABLE x; --",
        "x'); DROP TABLE preferences; --",
        "\"double\" and 'single'",
        "semi;colon;",
        "?1",
        "%",
        "_",
        "",
        "Key",
        "key",
        "key ",
        "clé",
        "line\nbreak",
        std::string("nul\0inside", 10),
        "nul",
    };
    {
        auto prefs = open(file());
        // Each key gets its own non-zero value, and all are written before one is read, so lost or
        // merged keys show. If keys were cut at the NUL, entry 13, "nul\0inside", would share a
        // row with entry 14, "nul", and read 15 instead of 14.
        for (std::size_t i = 0; i < keys.size(); ++i) prefs->setInt(keys[i], static_cast<int>(i) + 1);
    }
    auto prefs = open(file());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(prefs->getInt(keys[i]), static_cast<int>(i) + 1) << "key #" << i << ": " << keys[i];
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

TEST_F(SqlitePreferencesTest, ASecondDamageKeepsTheFirstMovedAsideFile) {
    writeBytes(file(), garbage(1));
    open(file());
    // The first open has put a new store at this path, which is now ruined in turn. The different
    // seed lets the two moved files be told apart.
    writeBytes(file(), garbage(2));
    auto prefs = open(file());

    EXPECT_EQ(readBytes(movedAside(1)), garbage(1));
    EXPECT_EQ(readBytes(movedAside(2)), garbage(2));
    ASSERT_EQ(log_.errors.size(), 2u);
    EXPECT_THAT(log_.errors[1], HasSubstr(movedAside(2).string()));
}

// A second copy of the game must not take a locked but whole file for damage.
TEST_F(SqlitePreferencesTest, AFileLockedByAnotherProgramStaysWhereItIs) {
    open(file())->setInt("keloflag007", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // For a database in WAL mode, BEGIN EXCLUSIVE alone would still let others read. The exclusive
    // locking mode is what shuts them out.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    auto prefs = open(file());
    EXPECT_EQ(prefs->getInt("keloflag007"), 0) << "kept in memory meanwhile";
    PreferencesBatch save(*prefs);
    prefs->setInt("keloflag007", 0);
    EXPECT_FALSE(save.commit()) << "a save that ends with the process is no save";
    EXPECT_FALSE(fs::exists(movedAside(1)));
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_THAT(log_.errors[0], HasSubstr("locked"));

    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The file still holds 1, so neither the 0 read during the lock nor the 0 written then has
    // reached it.
    EXPECT_EQ(open(file())->getInt("keloflag007"), 1);
}

TEST_F(SqlitePreferencesTest, UnusablePathFallsBackToAWorkingStoreInMemory) {
    const fs::path blocker = folder_.path() / "blocker";
    writeBytes(blocker, "a file where a folder should be");
    // A path below a regular file can't be created whatever rights the user has, so the case also
    // works when the tests run as root.
    const fs::path unusable = blocker / "prefs.db";

    auto prefs = open(unusable);
    ASSERT_NE(prefs, nullptr);
    prefs->setInt("a", 1);
    {
        PreferencesBatch save(*prefs);
        prefs->setInt("b", 2);
        EXPECT_FALSE(save.commit()) << "kept for this run only, so not saved";
    }
    {
        PreferencesBatch abandoned(*prefs);
        prefs->setInt("a", 3);
    }
    // The store in memory still honours batches: the abandoned 3 is gone, while "b" stays although
    // its commit returned false. The single error shows that the refused commit adds no line to
    // the one from opening.
    EXPECT_EQ(prefs->getInt("a"), 1);
    EXPECT_EQ(prefs->getInt("b"), 2);
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_THAT(log_.errors[0], HasSubstr(unusable.string()));
    EXPECT_EQ(readBytes(blocker), "a file where a folder should be");
}

// Opening a pipe for reading would wait for a writer for ever.
TEST_F(SqlitePreferencesTest, WhatIsNoRegularFileIsLeftAloneAndTheValuesLiveInMemory) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const fs::path at = folder_.path() / (std::string(what) + ".db");
        make(at);
        // The cases share one log, so it is emptied to count this case's errors alone.
        log_.errors.clear();
        auto prefs = open(at);
        PreferencesBatch save(*prefs);
        prefs->setInt("keloflag007", 1);
        EXPECT_FALSE(save.commit());
        EXPECT_EQ(prefs->getInt("keloflag007"), 1) << "kept for this run";
        ASSERT_EQ(log_.errors.size(), 1u);
        EXPECT_THAT(log_.errors[0], HasSubstr(at.string() + "' is not a regular file"));
        EXPECT_TRUE(fs::exists(at) && !fs::is_regular_file(at));
        EXPECT_FALSE(fs::exists(fs::path(at.string() + ".broken-1"))) << "left where it is";
    }
}

// A save the player cannot write to is still the player's progress: it is
// read where it lies, and only saving fails.
TEST_F(SqlitePreferencesTest, AReadOnlySaveIsReadInPlaceAndOnlySavingFails) {
    struct Case {
        const char* what;
        fs::perms file, folder;
    };
    const fs::perms writable = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::others_read;
    for (const Case& c :
         {Case{"read-only file", fs::perms::owner_read, writable}, Case{"read-only folder", writable, readOnly},
          Case{"both read-only", fs::perms::owner_read, readOnly}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path saved = folder.path() / "prefs.db";
        {
            auto prefs = open(saved);
            PreferencesBatch save(*prefs);
            prefs->setInt("keloflag007", 1);
            save.commit();
        }
        fs::permissions(saved, c.file);
        fs::permissions(folder.path(), c.folder);
        log_.errors.clear();
        testing_support::withFilePermissionsEnforced([&] {
            auto prefs = open(saved);
            EXPECT_EQ(prefs->getInt("keloflag007"), 1);
            PreferencesBatch save(*prefs);
            prefs->setInt("keloflag007", 0);
            EXPECT_FALSE(save.commit());
            // Unlike a store kept in memory, this one shows the saved value again after a failed
            // save, not the refused 0.
            EXPECT_EQ(prefs->getInt("keloflag007"), 1);
        });
        EXPECT_FALSE(fs::exists(folder.path() / "prefs.db.broken-1"));
        ASSERT_FALSE(log_.errors.empty());
        for (const auto& line : log_.errors) EXPECT_THAT(line, HasSubstr(saved.string()));
        // Permissions are restored for the final open and so that TempFolder can delete what is
        // inside.
        fs::permissions(folder.path(), writable);
        fs::permissions(saved, writable);
        EXPECT_EQ(open(saved)->getInt("keloflag007"), 1);
    }
}

TEST_F(SqlitePreferencesTest, FailuresAfterOpeningAreLoggedOnceEachAndReadAsZero) {
    auto prefs = open(file());
    prefs->setInt("a", 1);
    // The tables vanish through a second connection while the store stays open, so its next read
    // meets a failure it could not have seen when opening.
    for (const auto& table : tableNames(file())) rawSql(file(), "DROP TABLE \"" + table + "\"");

    EXPECT_EQ(prefs->getInt("a"), 0);
    EXPECT_EQ(log_.errors.size(), 1u);
    prefs->setInt("a", 2);
    EXPECT_EQ(log_.errors.size(), 2u);
    {
        PreferencesBatch save(*prefs);
        // All 256 writes fail in one batch, and the log may grow by one line for them. The counts
        // 1, 2 and 3 stand for the read, the single write and the save.
        for (int i = 0; i < kFlags; ++i) prefs->setInt(flagKey(i), 1);
        save.commit();
    }
    EXPECT_EQ(log_.errors.size(), 3u) << "a failed save is one line, not one per key";
    EXPECT_THAT(log_.errors[0], HasSubstr(file().string()));
}

TEST_F(SqlitePreferencesTest, AFailedWriteDropsItsWholeBatch) {
    {
        auto prefs = open(file());
        prefs->setInt("a", 1);
        prefs->setInt("b", 1);
    }
    // From now on the file refuses a fourth row, as a full disk would refuse
    // the tail of a save.
    for (const auto& table : tableNames(file())) {
        const std::string quoted = "\"" + table + "\"";
        // RAISE(ABORT) undoes the refused statement but leaves the transaction open with its
        // earlier writes. Dropping those is up to the store, and that is what the test checks.
        rawSql(file(), "CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + quoted +
                           " WHEN (SELECT count(*) FROM " + quoted + ") >= 3" +
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    auto prefs = open(file());
    {
        PreferencesBatch save(*prefs);
        prefs->setInt("a", 2);
        prefs->setInt("b", 2);
        // The table starts with rows "a" and "b", so this makes three and is accepted. "d" would
        // be the fourth and is refused, after which "a", "b" and "c" must all fall back to their
        // earlier state.
        prefs->setInt("c", 2);
        prefs->setInt("d", 2);
        prefs->setInt("a", 3);  // would be allowed on its own
        EXPECT_FALSE(save.commit()) << "the caller learns that nothing was saved";
    }
    EXPECT_EQ(prefs->getInt("a"), 1);
    EXPECT_EQ(prefs->getInt("b"), 1);
    EXPECT_EQ(prefs->getInt("c"), 0);
    EXPECT_EQ(log_.errors.size(), 1u);

    // Writes after the failed batch are their own transactions again.
    prefs->setInt("a", 5);
    // Closing first makes the next line read from the file and not from a store that is still
    // open.
    prefs.reset();
    EXPECT_EQ(open(file())->getInt("a"), 5);
    EXPECT_EQ(log_.errors.size(), 1u);
}

TEST_F(SqlitePreferencesTest, AWriteOutsideABatchSurvivesAKillRightAfterIt) {
    WriterProcess writer(file(), writeVolumeThenWait);
    ASSERT_TRUE(writer.awaitReports(1));
    // SIGKILL gives the writer no chance to close, so the value must have reached the file through
    // setInt itself. This covers the death of the process, not a loss of power.
    ASSERT_TRUE(writer.kill().killed);
    EXPECT_EQ(open(file())->getInt("volume"), 7);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

TEST_F(SqlitePreferencesTest, ASaveKilledInTheMiddleLeavesThePreviousSaveWhole) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round starts without a file, in a folder that the store has to create. Reusing one
        // path would let an older round's flags pass for this round's.
        const fs::path roundFile = folder_.path() / ("round" + std::to_string(round)) / "prefs.db";
        WriterProcess writer(roundFile, savePatternsForever);
        // Round 0 may kill the writer while it still opens the file; later
        // rounds let it finish `round` saves, then kill it a little later
        // each time, somewhere inside a save.
        ASSERT_TRUE(writer.awaitReports(round));
        // The wait grows from 0 in round 0 to 4500 microseconds in round 9, which spreads the
        // kills over different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
        const WriterProcess::Ending ending = writer.kill();
        ASSERT_TRUE(ending.killed) << "the writer stopped by itself";

        const std::string flags = describeFlags(readFlags(*open(roundFile)));
        if (ending.reported == 0) {
            // With no report, at most the first save can be in the file, committed but not yet
            // announced. Pattern B would need a second save, and that starts after the first
            // report.
            EXPECT_THAT(flags, testing::AnyOf("all zero", "pattern A"));
        } else {
            // After one report the flags can't all be zero. Either pattern is right: after 3
            // reports the file holds A, or B if a fourth save was committed just before the kill.
            EXPECT_THAT(flags, testing::AnyOf("pattern A", "pattern B"));
        }
        EXPECT_THAT(log_.errors, testing::IsEmpty()) << "a killed writer must not look like damage";
    }
}

// ---- Damaged files ----------------------------------------------------------

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

void fillWithGarbage(const fs::path& file) { writeBytes(file, garbage(7)); }

void makeStoreWithManyPages(const fs::path& file) {
    RecordingLog log;
    auto prefs = SqlitePreferences::open(file, log);
    PreferencesBatch save(*prefs);
    // Two thousand keys spread the table over many pages, which ruinPagesBehindTheFirst needs. The
    // batch makes them one transaction, and closing the store at the end folds its log into the
    // file, so the file alone holds all of them.
    for (int i = 0; i < 2000; ++i) prefs->setInt("key" + std::to_string(i), i);
    save.commit();
}

// Keeps the first page, so the file still opens as SQLite and lists its
// tables, and ruins every page behind it.
void ruinPagesBehindTheFirst(const fs::path& file) {
    std::string bytes = readBytes(file);
    // The SQLite header keeps the page size at offset 16, high byte first: 0x10 and 0x00 give 16
    // << 8 | 0 = 4096. The casts keep bytes from 0x80 up from turning negative.
    const auto pageSize =
        static_cast<std::size_t>(static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]));
    // Without pages behind the first, the fill below would ruin nothing and the test would prove
    // nothing.
    ASSERT_GT(bytes.size(), 2 * pageSize);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(pageSize), bytes.end(), '\x5a');
    writeBytes(file, bytes);
}

void ruinAStore(const fs::path& file) {
    makeStoreWithManyPages(file);
    ruinPagesBehindTheFirst(file);
}

// A sound SQLite file whose tables are not the ones the store reads.
void reshapeTheTables(const fs::path& file) {
    makeStoreWithManyPages(file);
    for (const auto& table : tableNames(file)) {
        // The new table takes the old name, so a check that looks for the name alone would accept
        // the file. Its columns give it away.
        rawSql(file, "DROP TABLE \"" + table + "\"; CREATE TABLE \"" + table + "\"(unrelated TEXT)");
    }
}

// StoreTest already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class DamagedStoreTest : public StoreTest, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest,
                         testing::Values(Damage{"Garbage", fillWithGarbage}, Damage{"RuinedPages", ruinAStore},
                                         Damage{"ReshapedTables", reshapeTheTables}),
                         [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST_P(DamagedStoreTest, IsMovedAsideIntactAndReplacedByAnEmptyStore) {
    GetParam().apply(file());
    // Taken after the damage and before opening, since opening moves the file. The moved copy must
    // match it byte for byte.
    const std::string damaged = readBytes(file());

    auto prefs = open(file());
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_THAT(log_.errors[0], HasSubstr(file().string()));
    EXPECT_THAT(log_.errors[0], HasSubstr(movedAside(1).string()));
    EXPECT_EQ(readBytes(movedAside(1)), damaged);

    // In the file with ruined pages "key1" held 1, so 0 shows that nothing of the old store leaks
    // into the new one.
    EXPECT_EQ(prefs->getInt("key1"), 0);
    prefs->setInt("key1", 9);
    prefs.reset();
    EXPECT_EQ(open(file())->getInt("key1"), 9) << "the new store is a file, not memory";
    EXPECT_EQ(log_.errors.size(), 1u);
}

// The log another database of WAL mode holds while it is open: its latest
// writes, not yet folded into its file.
std::string logOfAnotherDatabase(const fs::path& folder, const std::string& sql) {
    const fs::path other = folder / "other.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // Switching off automatic checkpoints keeps all writes in the log instead of letting SQLite
    // copy them into the database file.
    EXPECT_EQ(sqlite3_exec(db, ("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; " + sql).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The log has to be read while the connection is open, because closing the last connection
    // folds the log into its file and deletes it.
    std::string log = readBytes(fs::path(other.string() + "-wal"));
    sqlite3_close(db);
    fs::remove(other);
    return log;
}

// A backup put back while a killed game's log still lay beside it: SQLite
// would read the log's pages over the save's, and fold them in on closing.
TEST_F(SqlitePreferencesTest, ALogOfAnotherDatabaseBesideTheSaveIsDamageMovedAsideWithIt) {
    // Read through these logs, the save would appear to have no preferences table, to lack
    // "keloflag007", or to hold 5 for it in a table with an extra column.
    const std::pair<const char*, const char*> cases[] = {
        {"a database without the store's table", "CREATE TABLE t(x); INSERT INTO t VALUES(1);"},
        {"another store, without the save's keys",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES('volume', 3);"},
        {"a table of another shape holding the save's keys",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value INTEGER, note TEXT);"
         "INSERT INTO preferences VALUES('keloflag007', 5, 'x');"},
    };
    for (const auto& [what, sql] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const fs::path save = folder.path() / "prefs.db", aside = folder.path() / "prefs.db.broken-1";
        // The store is a temporary and closes here, so the value is in the main file and no log of
        // its own is left where the foreign one goes.
        open(save)->setInt("keloflag007", 1);
        writeBytes(fs::path(save.string() + "-wal"), logOfAnotherDatabase(folder.path(), sql));
        const std::string saved = readBytes(save), foreignLog = readBytes(fs::path(save.string() + "-wal"));
        log_.errors.clear();

        auto prefs = open(save);
        ASSERT_EQ(log_.errors.size(), 1u);
        EXPECT_THAT(log_.errors[0], HasSubstr(aside.string()));
        EXPECT_EQ(readBytes(aside), saved);
        EXPECT_EQ(readBytes(fs::path(aside.string() + "-wal")), foreignLog);
        EXPECT_EQ(prefs->getInt("keloflag007"), 0);
        prefs.reset();

        // SQLite pairs a database with the log named after it, so the foreign log has to go before
        // the moved save is opened. Otherwise its pages would cover the 1 that the file still
        // holds.
        fs::remove(fs::path(aside.string() + "-wal"));
        EXPECT_EQ(open(aside)->getInt("keloflag007"), 1) << "the save itself is whole";
    }
}

TEST_F(SqlitePreferencesTest, ADamagedFileTakesItsLeftoverLogAlong) {
    makeStoreWithManyPages(file());
    {
        // A writer killed after a write leaves that write in the log beside the file.
        WriterProcess writer(file(), writeVolumeThenWait);
        ASSERT_TRUE(writer.awaitReports(1));
        ASSERT_TRUE(writer.kill().killed);
    }
    const fs::path log = folder_.path() / "prefs.db-wal";
    // If the killed writer had left no log, the checks below would have nothing to prove.
    ASSERT_TRUE(fs::exists(log));
    // The damage comes after the writer has run, because the writer needs a sound file to open.
    ruinPagesBehindTheFirst(file());
    const std::string damaged = readBytes(file());
    const std::string leftover = readBytes(log);

    auto prefs = open(file());
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_EQ(readBytes(movedAside(1)), damaged);
    // The log takes the moved file's new name plus "-wal", so the two still belong together for
    // SQLite.
    EXPECT_EQ(readBytes(folder_.path() / "prefs.db.broken-1-wal"), leftover);
    // The log holds "volume" as 7 from the killed writer, so any value but 0 would mean that it
    // was read into the new store.
    EXPECT_EQ(prefs->getInt("volume"), 0) << "the old log must not be replayed into the new file";
    EXPECT_EQ(prefs->getInt("key1"), 0);
}

}  // namespace
}  // namespace platform
