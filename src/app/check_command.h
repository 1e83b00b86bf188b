#pragma once

#include <filesystem>
#include <vector>

#include "app/options.h"
#include "engine/scene_file.h"

namespace app {

// The text check of every scene with the faces the game draws each language
// in (a fixed-pitch estimate for a language fontconfig has no face for), on
// the pictures of an assets folder.
std::vector<engine::SceneProblem> checkTextsWithGameFonts(const engine::SceneLibrary& library,
                                                          const std::filesystem::path& assets);

// kelo check: every problem of every scene on stdout, then a count. Returns 0
// when there is none, 1 otherwise or when there are no scenes.
int runCheck(const Options& options);

}  // namespace app
