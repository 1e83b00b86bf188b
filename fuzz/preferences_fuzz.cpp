// Preferences files as a damaged disk or a hostile user might leave them,
// opened as the game opens its store at start, read, and saved to as the
// menu saves. A crash, a leak, undefined behaviour, a timeout, no store at
// all, or a save reported made that does not read back is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sqlite/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

class QuietLog final : public platform::Log {
public:
    void info(std::string_view) override {}
    void error(std::string_view) override {}
};

void openReadAndSave(const fs::path& file) {
    QuietLog log;
    std::unique_ptr<platform::Preferences> store = platform::SqlitePreferences::open(file, log);
    if (!store) std::abort();
    (void)store->getInt("keloflag147");
    store->beginBatch();
    for (int i = 0; i < 4; ++i) store->setInt("keloflag00" + std::to_string(i), i + 1);
    if (store->commitBatch() && store->getInt("keloflag003") != 4) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fs::temp_directory_path() / ("kelo-fuzz-preferences-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::path file = folder / "preferences.db";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    openReadAndSave(file);
    // The next input starts from an empty folder: no log, no file moved aside.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
    return 0;
}
