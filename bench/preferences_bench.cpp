/*
 * Times the preferences store on SQLite with 256 flags: saving them in one batch, reading them one
 * by one, and loading them through game::loadProgress. Each benchmark opens a store of its own in
 * a temporary folder, and those that load fill it before the timed loop. Errors the store logs are
 * counted, and after the loop they mark the run as failed.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/world.h"
#include "game/kelo_flag_manager.h"
#include "game/progress.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;

class CountingLog final : public platform::Log {
public:
    void info(std::string_view) override {}
    void error(std::string_view) override { ++errors; }

    int errors = 0;
};

// A store in a folder of its own, removed with it.
class BenchStore {
public:
    // The process id and a random number keep the folders of stores and of parallel runs apart.
    BenchStore()
        : folder_(fs::temp_directory_path() /
                  ("kelo_prefs_bench_" + std::to_string(getpid()) + "_" + std::to_string(std::random_device{}()))),
          prefs_(platform::SqlitePreferences::open(folder_ / "prefs.db", log_)) {}
    ~BenchStore() {
        // The store is closed before the folder with its database is removed.
        prefs_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    platform::Preferences& prefs() { return *prefs_; }
    bool failed() const { return log_.errors > 0; }

private:
    fs::path folder_;
    // Declared before prefs_, because the store is opened with this log and must not outlive it.
    CountingLog log_;
    std::unique_ptr<platform::Preferences> prefs_;
};

std::vector<std::string> flagKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 256; ++i) {
        char key[16];
        // Padded to three digits, so 7 gives keloflag007; with its end mark a key takes 12 of the
        // 16 bytes.
        std::snprintf(key, sizeof key, "keloflag%03d", i);
        keys.emplace_back(key);
    }
    return keys;
}

void saveFlags(platform::Preferences& prefs, const std::vector<std::string>& keys, int pass) {
    platform::PreferencesBatch batch(prefs);
    // Neighbouring flags differ, and the pass flips them all: flag 3 is saved as 1 in pass 0 and
    // as 0 in pass 1.
    for (std::size_t i = 0; i < keys.size(); ++i) prefs.setInt(keys[i], static_cast<int>(i + pass) % 2);
    batch.commit();
}

void BM_SaveAll256Flags(benchmark::State& state) {
    BenchStore store;
    const auto keys = flagKeys();
    int pass = 0;
    for (auto _ : state) {
        saveFlags(store.prefs(), keys, pass);
        pass = 1 - pass;  // every save changes every value, as alternating game states do
    }
    if (store.failed()) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_SaveAll256Flags);

void BM_LoadAll256Flags(benchmark::State& state) {
    BenchStore store;
    const auto keys = flagKeys();
    saveFlags(store.prefs(), keys, 0);
    for (auto _ : state) {
        int sum = 0;
        for (const auto& key : keys) sum += store.prefs().getInt(key);
        // Keeps the compiler from dropping the reads, whose sum is not used otherwise.
        benchmark::DoNotOptimize(sum);
    }
    if (store.failed()) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_LoadAll256Flags);

// What continue does: every flag of the flag store read from its key.
void BM_LoadProgress(benchmark::State& state) {
    BenchStore store;
    saveFlags(store.prefs(), flagKeys(), 0);
    platform::Services services;
    engine::World world(services);
    // loadProgress is handed only the store, so the flag manager is made beforehand, in a world
    // that lives through the loop.
    world.createObject("Managers").addComponent<game::keloFlagManager>();
    for (auto _ : state) game::loadProgress(store.prefs());
    if (store.failed()) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_LoadProgress);

}  // namespace
