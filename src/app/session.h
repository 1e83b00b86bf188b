#pragma once

#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/scene_file.h"
#include "platform/platform.h"

namespace app {

// Where the game keeps its files: --data-dir, or the user's data folder.
std::filesystem::path dataFolder(const Options& options);
// Where the scene files are: --scenes, or those installed with or built beside this program.
std::filesystem::path scenesFolder(const Options& options);

// The preferences store in the data folder; a broken one is set aside (logged).
std::unique_ptr<platform::Preferences> openPreferences(const std::filesystem::path& dataFolder, platform::Log& log);

// Reads and checks every scene before the game starts, so that a broken file
// stops the program with one sentence instead of half a scene later on.
std::unique_ptr<engine::SceneLibrary> openScenes(const Options& options);

}  // namespace app
