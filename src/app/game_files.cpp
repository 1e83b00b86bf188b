/*
 * Finds a folder of game files by trying a short list of roots derived from where the program
 * lies. The first root that holds the folder wins; if none does, the places tried go into the
 * error message.
 */
#include "app/game_files.h"

#include <SDL.h>

#include <vector>

#include "app/options.h"

namespace app {

namespace {

std::filesystem::path programFolder() {
    char* base = SDL_GetBasePath();
    if (!base) throw UsageError(std::string("The program cannot tell which folder it is in: ") + SDL_GetError() + ".");
    // The path copies the text, so SDL's buffer can be freed before returning.
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

// KELO_DATA_FROM_PROGRAM is relative (../share/kelo), so that a copied or
// moved install keeps finding its files.
std::vector<std::filesystem::path> gameFileRoots(const std::filesystem::path& programFolder) {
    // Normalising removes the "..": a program in /opt/kelo/bin/ gives /opt/kelo/share/kelo first,
    // then /opt/kelo/bin/.
    return {(programFolder / KELO_DATA_FROM_PROGRAM).lexically_normal(), programFolder.lexically_normal()};
}

}  // namespace

std::filesystem::path findGameFolder(const std::filesystem::path& programFolder, const std::string& name,
                                     const std::string& what, const std::string& option) {
    std::string places;
    for (const auto& root : gameFileRoots(programFolder)) {
        // With an error code the test does not throw; a folder that cannot be examined counts as
        // absent and the search goes on.
        std::error_code ec;
        if (std::filesystem::is_directory(root / name, ec)) return root / name;
        places += (places.empty() ? "neither " : " nor ") + (root / name).string();
    }
    throw UsageError("The " + what + " are in " + places + "; " + option + " DIR says where they are.");
}

std::filesystem::path findGameFolder(const std::string& name, const std::string& what, const std::string& option) {
    return findGameFolder(programFolder(), name, what, option);
}

}  // namespace app
