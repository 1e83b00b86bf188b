/*
 * Works out which folders a run uses and opens what they hold. openDataFolder falls back in steps:
 * preferences and cache in the given folder, then only the preferences there, then neither. The
 * DataStore it returns owns a temporary cache through its RunFolder, so that cache lasts only as
 * long as the DataStore. openScenes checks the whole library up front, and openStartScene picks
 * what the world loads first.
 */
#include "app/session.h"

#include <cstdlib>

#include "app/game_files.h"
#include "app/room_state.h"
#include "platform/headless/memory_preferences.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace app {

std::filesystem::path dataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    std::filesystem::path base;
    // A variable that is set but empty counts as not set. With only HOME=/home/u the result is
    // /home/u/.local/share/kelo/roomescape.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else base = std::filesystem::temp_directory_path();
    return base / "kelo" / "roomescape";
}

std::filesystem::path scenesFolder(const Options& options) {
    return options.scenesDir.empty() ? findGameFolder("scenes", "scene files", "--scenes") : options.scenesDir;
}

namespace {

// A folder of this run's own under the system's temporary folder (mkdtemp:
// nobody else can have made it first), or that folder itself.
std::filesystem::path temporaryCache() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "kelo-cache-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's in place, so afterwards the pattern is the
    // path of the new folder.
    if (!ec && ::mkdtemp(pattern.data())) return pattern;
    return std::filesystem::temp_directory_path(ec);
}

// A cache made for this run, or none when the system's temporary folder itself had to serve.
RunFolder ownedCache(const std::filesystem::path& cache) {
    std::error_code ec;
    // RunFolder deletes its folder with everything in it, so it must never be given the system's
    // temporary folder, which other programs share.
    return RunFolder(cache == std::filesystem::temp_directory_path(ec) ? std::filesystem::path() : cache);
}

}  // namespace

RunFolder::~RunFolder() {
    std::error_code ignored;
    // The path is empty when there is nothing to remove, also after a move, so only the last owner
    // deletes the folder. The error code keeps a failed removal from throwing out of the
    // destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

DataStore openDataFolder(const std::filesystem::path& folder, platform::Log& log) {
    std::filesystem::path cache = folder / "cache", preferences = folder / "preferences.db";
    std::error_code failed, ignored;
    // This makes the data folder as well when it is missing, and a cache that already exists is
    // not a failure.
    std::filesystem::create_directories(cache, failed);
    // The empty RunFolder leaves this cache in place when the run ends.
    if (!failed) return {platform::SqlitePreferences::open(preferences, log), cache, {}};

    std::filesystem::path temporary = temporaryCache();
    // A folder that holds a save, or something in the cache's place, still serves for the preferences.
    if (std::filesystem::is_directory(folder, ignored) &&
        (std::filesystem::exists(preferences, ignored) || std::filesystem::exists(cache, ignored))) {
        log.error("The cache folder " + cache.string() + " cannot be made (" + failed.message() +
                  "), so shared pictures go to " + temporary.string() + ".");
        return {platform::SqlitePreferences::open(preferences, log), temporary, ownedCache(temporary)};
    }
    log.error("The data folder " + folder.string() + " cannot be used (" + failed.message() +
              "), so preferences are kept in memory until the game quits and shared pictures go to " +
              temporary.string() + ".");
    return {platform::MemoryPreferences::forThisRunOnly(), temporary, ownedCache(temporary)};
}

std::unique_ptr<engine::SceneLibrary> openScenes(const Options& options) {
    auto library = std::make_unique<engine::SceneLibrary>(scenesFolder(options));
    if (library->names().empty()) throw UsageError("There are no scene files in " + library->folder().string() + ".");
    auto problems = library->checkAll();
    if (!problems.empty()) {
        // Only the first problem is shown; the total is added when there are more.
        std::string more = problems.size() > 1 ? " (kelo check lists all " + std::to_string(problems.size()) + ")" : "";
        throw UsageError("A scene file is broken: " + problems.front().text() + more + ".");
    }
    if (!library->has(options.startScene))
        throw UsageError("There is no scene \"" + options.startScene + "\" in " + library->folder().string() + ".");
    return library;
}

void openStartScene(engine::World& world, const Options& options) {
    if (options.room) openRoom(world, *options.room);
    else world.loadScene(options.startScene);
}

}  // namespace app
