#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences kept in one SQLite file. A write outside a batch is its own
// transaction; a batch is one transaction, so a save cut short by a crash or a
// kill leaves the previous save whole.
class SqlitePreferences final : public Preferences {
public:
    // Always hands back a working store. A file that can only be read is read
    // where it lies, and saves to it fail. A file that cannot be used is moved
    // aside (never deleted) with its log and replaced by an empty one; if no
    // file can be used at all (or what lies there is no regular file), the
    // values live in memory until the game quits and saves report failure.
    static std::unique_ptr<Preferences> open(const std::filesystem::path& file, Log& log);

    int getInt(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    void beginBatch() override;
    bool commitBatch() override;
    void abandonBatch() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    struct Statements {
        Statement select;
        Statement upsert;
        Statement begin;
        Statement commit;
        Statement rollback;
    };

    SqlitePreferences(std::string file, Database db, Statements statements, Log& log);

    // Null when the file cannot serve as a store; `failure` then says why, and
    // `damaged` whether it is damage rather than a file that cannot be written.
    static std::unique_ptr<SqlitePreferences> connect(const std::filesystem::path& file, Log& log, std::string& failure,
                                                      bool& damaged);
    // The file as a store that can only be read, or null.
    static std::unique_ptr<SqlitePreferences> connectReadOnly(const std::filesystem::path& file, Log& log);
    // Checks the file and readies the table (when it can be written) and the statements on it.
    static bool prepareStore(sqlite3* db, bool writable, Statements& statements, std::string& failure);

    bool bindKey(sqlite3_stmt* statement, std::string_view key);
    bool run(sqlite3_stmt* statement, std::string_view problem);
    bool inTransaction() const;
    void rollBack();
    void report(std::string_view problem);

    std::string file_;
    Database db_;
    Statements statements_;
    Log& log_;
    bool inBatch_ = false;
};

}  // namespace platform
