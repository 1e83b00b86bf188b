#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "app/options.h"
#include "engine/scene_file.h"
#include "engine/world.h"
#include "platform/platform.h"

namespace app {

// Where the game keeps its files: --data-dir, or the user's data folder.
std::filesystem::path dataFolder(const Options& options);
// Where the scene files are: --scenes, or those installed with or built beside this program.
std::filesystem::path scenesFolder(const Options& options);

// A folder made for this run alone, removed with what it holds when the run ends.
class RunFolder {
public:
    RunFolder() = default;
    explicit RunFolder(std::filesystem::path path) : path_(std::move(path)) {}
    RunFolder(RunFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    RunFolder& operator=(RunFolder&&) = delete;
    ~RunFolder();

private:
    std::filesystem::path path_;
};

// What a run keeps in its data folder: the preferences, and the cache that
// shared pictures go to (a temporary folder of its own when the data folder
// has no room for it).
struct DataStore {
    std::unique_ptr<platform::Preferences> preferences;
    std::filesystem::path cache;
    RunFolder temporary;
};

// The preferences store and the cache of the data folder; a broken store is
// set aside (logged). A folder that cannot be used does not stop the game:
// one log line, the preferences in memory for this run and the cache in a
// temporary folder.
DataStore openDataFolder(const std::filesystem::path& folder, platform::Log& log);

// Reads and checks every scene before the game starts, so that a broken file
// stops the program with one sentence instead of half a scene later on.
std::unique_ptr<engine::SceneLibrary> openScenes(const Options& options);

// Opens the first scene: the room in the state of --flags and --view, or the scene of --scene.
void openStartScene(engine::World& world, const Options& options);

}  // namespace app
