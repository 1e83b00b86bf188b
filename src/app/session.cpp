#include "app/session.h"

#include <cstdlib>

#include "app/game_files.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace app {

std::filesystem::path dataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else base = std::filesystem::temp_directory_path();
    return base / "kelo" / "roomescape";
}

std::filesystem::path scenesFolder(const Options& options) {
    return options.scenesDir.empty() ? findGameFolder("scenes", "scene files", "--scenes") : options.scenesDir;
}

std::unique_ptr<platform::Preferences> openPreferences(const std::filesystem::path& folder, platform::Log& log) {
    std::error_code ec;
    std::filesystem::create_directories(folder / "cache", ec);
    if (ec) throw UsageError("The data folder " + folder.string() + " cannot be made: " + ec.message() + ".");
    return platform::SqlitePreferences::open(folder / "preferences.db", log);
}

std::unique_ptr<engine::SceneLibrary> openScenes(const Options& options) {
    auto library = std::make_unique<engine::SceneLibrary>(scenesFolder(options));
    if (library->names().empty())
        throw UsageError("There are no scene files in " + library->folder().string() + ".");
    auto problems = library->checkAll();
    if (!problems.empty()) {
        std::string more = problems.size() > 1 ? " (kelo check lists all " + std::to_string(problems.size()) + ")" : "";
        throw UsageError("A scene file is broken: " + problems.front().text() + more + ".");
    }
    if (!library->has(options.startScene))
        throw UsageError("There is no scene \"" + options.startScene + "\" in " + library->folder().string() + ".");
    return library;
}

}  // namespace app
