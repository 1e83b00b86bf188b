#pragma once

#include <filesystem>
#include <string>

namespace app {

// The folder `name` (scenes, assets) of the game's own files, looked for
// beside the program: first in share/kelo beside the bin/ folder it is
// installed in, then right beside it, as in a build tree. When neither has
// it, a UsageError names both places and the option (`--scenes`) that
// points at another folder.
std::filesystem::path findGameFolder(const std::filesystem::path& programFolder, const std::string& name,
                                     const std::string& what, const std::string& option);

// The same for the running program, found through SDL's base path.
std::filesystem::path findGameFolder(const std::string& name, const std::string& what, const std::string& option);

}  // namespace app
