#pragma once

#include <filesystem>

namespace bench {

// A copy of the shipped scene folder in which the room's view strip holds
// copies of its views, further along the strip, until the room scene has at
// least `objects` objects: a room of a bigger game, with the same kinds of
// objects. Made once per process, removed at exit.
const std::filesystem::path& scaledScenes(int objects = 9000);

}  // namespace bench
