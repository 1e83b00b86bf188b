#pragma once

#include <memory>

#include "app/options.h"
#include "engine/scene_file.h"
#include "engine/world.h"

namespace app {

// Reads the scene files again and builds the scene on screen from them,
// keeping the flags, whose store lives across scenes, and the view and
// close-up on screen. Returns the files read, which the world builds from
// from now on. A broken file throws UsageError (SceneError if the scene
// cannot be built) and leaves the world as it was.
std::unique_ptr<engine::SceneLibrary> reloadScene(engine::World& world, const Options& options);

}  // namespace app
