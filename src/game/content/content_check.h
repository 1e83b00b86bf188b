#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene_file.h"

namespace game {

// What the game needs of its scenes beyond loading them: every handler,
// slot, close-up and lock operation bound to a button (or listed by the
// scene's UnboundOperations with a reason), every reference of every
// component set, GdManager holding at least three flags, every window at
// its hidden place, every picture of FlagPictures set, given a flag and
// taking no taps, nothing tappable under a banner band in a scene that
// shows banners, and every picture and sound a scene names present in the
// assets folder. Scenes that fail to load are left to the loader's check.
std::vector<engine::SceneProblem> checkContent(const engine::SceneLibrary& library,
                                               const std::filesystem::path& assets);

}  // namespace game
