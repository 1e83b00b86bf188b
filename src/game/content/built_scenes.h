#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene_file.h"

namespace game {

using SceneObjects = std::vector<std::unique_ptr<engine::GameObject>>;

// Builds each scene of the library in a world of its own, without starting
// it, and hands its file name ("keloroom1.json") and objects to `visit`.
// Scenes that fail to load are passed over: the loader's check reports them.
void forEachBuiltScene(const engine::SceneLibrary& library,
                       const std::function<void(const std::string& file, const SceneObjects& roots)>& visit);

}  // namespace game
