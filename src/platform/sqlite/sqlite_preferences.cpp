#include "platform/sqlite/sqlite_preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "platform/headless/memory_preferences.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// WAL makes a commit one append to the log; FULL syncs the log at every commit,
// so a finished save survives a power cut as well as a killed process.
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";

constexpr const char* kSelectSql = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// IMMEDIATE takes the write lock up front, so a batch cannot fail half-way
// because another copy of the game wrote in the meantime.
constexpr const char* kBeginSql = "BEGIN IMMEDIATE";
constexpr const char* kCommitSql = "COMMIT";
constexpr const char* kRollbackSql = "ROLLBACK";

// Another copy of the game writing briefly is waited for, not taken for damage.
constexpr int kBusyTimeoutMs = 1000;
constexpr const char* kInUse = "another program keeps it locked";
constexpr const char* kKeptInMemory = "preferences are kept in memory and will be lost when the game quits.";

// SQLite keeps these next to the database; they belong to it and move with it.
// A log left behind would otherwise be replayed into the new empty file.
constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

// Integrity reports span several lines; the log takes one line per event.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool exec(sqlite3* db, const char* sql, std::string& failure, int (*onRow)(void*, int, char**, char**) = nullptr,
          void* rowContext = nullptr) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, onRow, rowContext, &message);
    if (rc != SQLITE_OK) failure = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool passesQuickCheck(sqlite3* db, std::string& failure) {
    std::string verdict;
    auto keepFirstRow = [](void* out, int, char** values, char**) {
        auto& first = *static_cast<std::string*>(out);
        if (first.empty() && values[0]) first = values[0];
        return 0;
    };
    if (!exec(db, "PRAGMA quick_check(1)", failure, keepFirstRow, &verdict)) return false;
    if (verdict == "ok") return true;
    failure = "it fails the integrity check: " + verdict;
    return false;
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.native() + suffix); }

bool isFreeName(const fs::path& path) {
    return std::none_of(kSideFileSuffixes.begin(), kSideFileSuffixes.end(),
                        [&](const char* suffix) { return isTaken(withSuffix(path, suffix)); }) &&
           !isTaken(path);
}

// Moves the file and its side files to the first name "<file>.broken-N" that
// is not taken, so earlier moved-aside files are never overwritten.
std::optional<fs::path> moveAside(const fs::path& file) {
    if (!isTaken(file)) return std::nullopt;
    int n = 1;
    while (!isFreeName(withSuffix(file, ".broken-" + std::to_string(n)))) ++n;
    fs::path aside = withSuffix(file, ".broken-" + std::to_string(n));

    std::error_code failed;
    fs::rename(file, aside, failed);
    for (const char* suffix : kSideFileSuffixes) {
        if (!failed && isTaken(withSuffix(file, suffix)))
            fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix), failed);
    }
    if (failed) return std::nullopt;
    return aside;
}

// An SQLite URI for a path: "file:" and the path, with the characters that
// mean something in a URI percent-encoded.
std::string fileUri(const fs::path& file, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) uri += {'%', hex[c >> 4], hex[c & 15]};
        else uri += static_cast<char>(c);
    }
    return uri + query;
}

std::string unusableLine(const fs::path& file, const std::string& failure, const std::optional<fs::path>& aside,
                         bool replaced) {
    std::string line = "Preferences file '" + file.string() + "' could not be used (" + failure + ")";
    if (aside) line += "; moved it to '" + aside->string() + "'";
    if (replaced) return line + " and started with empty preferences.";
    if (aside) line += ", but no new file could be made there";
    return line + "; " + kKeptInMemory;
}

using Rows = std::set<std::string>;

// Each row of a query as one text, its columns joined by spaces; false if the query failed.
bool readRows(sqlite3* db, const char* sql, Rows& out) {
    auto keep = [](void* rows, int columns, char** values, char**) {
        std::string row;
        for (int i = 0; i < columns; ++i) row += std::string(i ? " " : "") + (values[i] ? values[i] : "");
        static_cast<Rows*>(rows)->insert(row);
        return 0;
    };
    std::string ignored;
    return exec(db, sql, ignored, keep, &out);
}

// The keys the file holds by itself: opened as immutable, SQLite reads no log beside it.
Rows keysOfTheFileAlone(const fs::path& file) {
    Rows keys;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(fileUri(file, "?immutable=1").c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK)
        readRows(handle, "SELECT key FROM preferences", keys);
    sqlite3_close_v2(handle);
    return keys;
}

// A log of another database beside the file (a backup put back while a
// killed game's log was still there) stands in for the file's pages once
// SQLite reads it: the table takes another shape, or keys the file holds go
// missing, which no save does (keys are never deleted). Queries that fail
// here say nothing; the store's own checks then tell what is wrong.
bool looksDamaged(sqlite3* db, const Rows& keysBefore, std::string& failure) {
    Rows columns, keys;
    if (!readRows(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('preferences')", columns))
        return false;
    if (!columns.empty() && columns != Rows{"key TEXT 1 1", "value INTEGER 1 0"}) {
        failure = "its preferences table has another shape";
        return true;
    }
    if (!readRows(db, "SELECT key FROM preferences", keys) && !columns.empty()) return false;
    if (std::includes(keys.begin(), keys.end(), keysBefore.begin(), keysBefore.end())) return false;
    failure = "saved keys are missing with the log beside it, which belongs to another database";
    return true;
}

}  // namespace

void SqlitePreferences::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePreferences::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePreferences::SqlitePreferences(std::string file, Database db, Statements statements, Log& log)
    : file_(std::move(file)), db_(std::move(db)), statements_(std::move(statements)), log_(log) {}

std::unique_ptr<Preferences> SqlitePreferences::open(const fs::path& file, Log& log) {
    std::string failure;
    bool damaged = false;
    std::error_code folderFailed, ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderFailed);
    // Opening a pipe for reading waits for a writer; a device or a folder is no store either.
    if (fs::file_status status = fs::status(file, ignored); fs::exists(status) && !fs::is_regular_file(status)) {
        log.error(oneLine("Preferences file '" + file.string() + "' is not a regular file, so it is left alone; " +
                          kKeptInMemory));
        return MemoryPreferences::forThisRunOnly();
    }
    if (folderFailed) {
        failure = "its folder could not be made: " + folderFailed.message();
    } else if (auto prefs = connect(file, log, failure, damaged)) {
        return prefs;
    } else if (failure == kInUse) {
        // Another copy of the game holds the file: it is whole, so it stays where it is.
        log.error(oneLine(unusableLine(file, failure, std::nullopt, false)));
        return MemoryPreferences::forThisRunOnly();
    } else if (auto readOnly = damaged ? nullptr : connectReadOnly(file, log)) {
        // The player's progress, in a file or folder that cannot be written: read, not damaged.
        log.error(oneLine("Preferences file '" + file.string() + "' can only be read (" + failure +
                          "); the saved values are used, and saves fail until it can be written."));
        return readOnly;
    }

    std::optional<fs::path> aside = moveAside(file);
    if (aside) {
        std::string retryFailure;
        bool retryDamaged = false;
        if (auto prefs = connect(file, log, retryFailure, retryDamaged)) {
            log.error(oneLine(unusableLine(file, failure, aside, true)));
            return prefs;
        }
    }
    log.error(oneLine(unusableLine(file, failure, aside, false)));
    return MemoryPreferences::forThisRunOnly();
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::connect(const fs::path& file, Log& log, std::string& failure,
                                                              bool& damaged) {
    Rows keysBefore = keysOfTheFileAlone(file);
    sqlite3* handle = nullptr;
    int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(handle);  // a failed open still hands back a handle that must be closed
    if (opened != SQLITE_OK) {
        failure = sqlite3_errmsg(handle);
        return nullptr;
    }
    Statements statements;
    damaged = looksDamaged(handle, keysBefore, failure);
    if (damaged || !prepareStore(handle, true, statements, failure)) {
        int code = sqlite3_errcode(handle);
        if (!damaged && (code == SQLITE_BUSY || code == SQLITE_LOCKED)) failure = kInUse;
        // Closing would fold a leftover log into the unusable file; leaving
        // both as found lets them move aside exactly as they were.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return nullptr;
    }
    return std::unique_ptr<SqlitePreferences>(
        new SqlitePreferences(file.string(), std::move(db), std::move(statements), log));
}

// Without a folder it can write in, SQLite cannot read a WAL file through
// its shared-memory file; opened as immutable it reads the file alone, which
// is then whole (the last writer folded its log in when it closed). A log
// that belongs to another database is passed over the same way.
std::unique_ptr<SqlitePreferences> SqlitePreferences::connectReadOnly(const fs::path& file, Log& log) {
    Rows keysBefore = keysOfTheFileAlone(file);
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        sqlite3* handle = nullptr;
        int opened =
            sqlite3_open_v2(fileUri(file, query).c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Database db(handle);
        Statements statements;
        std::string failure;
        if (opened == SQLITE_OK && !looksDamaged(handle, keysBefore, failure) &&
            prepareStore(handle, false, statements, failure))
            return std::unique_ptr<SqlitePreferences>(
                new SqlitePreferences(file.string(), std::move(db), std::move(statements), log));
    }
    return nullptr;
}

bool SqlitePreferences::prepareStore(sqlite3* db, bool writable, Statements& statements, std::string& failure) {
    if (writable && sqlite3_db_readonly(db, "main") == 1) {
        failure = "it is read-only";
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!passesQuickCheck(db, failure) || (writable && !exec(db, kSetupSql, failure))) return false;

    const std::pair<Statement*, const char*> toPrepare[] = {
        {&statements.select, kSelectSql}, {&statements.upsert, kUpsertSql},     {&statements.begin, kBeginSql},
        {&statements.commit, kCommitSql}, {&statements.rollback, kRollbackSql},
    };
    for (auto [statement, sql] : toPrepare) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK) {
            failure = sqlite3_errmsg(db);
            return false;
        }
        statement->reset(prepared);
    }
    return true;
}

int SqlitePreferences::getInt(std::string_view key) {
    sqlite3_stmt* select = statements_.select.get();
    int step = bindKey(select, key) ? sqlite3_step(select) : SQLITE_ERROR;
    int value = step == SQLITE_ROW ? sqlite3_column_int(select, 0) : 0;
    if (step != SQLITE_ROW && step != SQLITE_DONE) report("could not be read");
    sqlite3_reset(select);
    return value;
}

void SqlitePreferences::setInt(std::string_view key, int value) {
    // A batch whose write failed was rolled back at once; dropping its later
    // writes keeps it all or nothing instead of landing its tail one by one.
    if (inBatch_ && !inTransaction()) return;
    sqlite3_stmt* upsert = statements_.upsert.get();
    bool written =
        bindKey(upsert, key) && sqlite3_bind_int(upsert, 2, value) == SQLITE_OK && sqlite3_step(upsert) == SQLITE_DONE;
    if (!written) report(inBatch_ ? "could not be written, so the whole batch is dropped" : "could not be written");
    sqlite3_reset(upsert);
    if (!written && inBatch_) rollBack();
}

void SqlitePreferences::beginBatch() {
    assert(!inBatch_ && "batches do not nest");
    inBatch_ = true;
    run(statements_.begin.get(), "could not start a batch, so its writes are dropped");
}

bool SqlitePreferences::commitBatch() {
    // A batch that is no longer in a transaction was dropped and reported when it failed.
    if (!std::exchange(inBatch_, false) || !inTransaction()) return false;
    if (run(statements_.commit.get(), "could not commit a batch, so it is dropped")) return true;
    rollBack();
    return false;
}

void SqlitePreferences::abandonBatch() {
    if (std::exchange(inBatch_, false)) rollBack();
}

bool SqlitePreferences::bindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC: the statement is stepped and reset while `key` is alive.
    // An empty view may carry no pointer at all, which SQLite would bind as NULL.
    const char* text = key.empty() ? "" : key.data();
    return sqlite3_bind_text64(statement, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool SqlitePreferences::run(sqlite3_stmt* statement, std::string_view problem) {
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) report(problem);
    sqlite3_reset(statement);
    return done;
}

bool SqlitePreferences::inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }

void SqlitePreferences::rollBack() {
    // SQLite rolls some failures back by itself; a second ROLLBACK would only add noise.
    if (inTransaction()) run(statements_.rollback.get(), "could not roll back a batch");
}

void SqlitePreferences::report(std::string_view problem) {
    log_.error(
        oneLine("Preferences file '" + file_ + "' " + std::string(problem) + ": " + sqlite3_errmsg(db_.get()) + "."));
}

}  // namespace platform
