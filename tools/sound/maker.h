#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sound/recipes.h"

namespace sound {

struct Made {
    std::vector<std::string> catalogue;  // "path: what it is for" of each sound written
    std::vector<std::string> problems;   // one sentence for each sound that could not be made
};

// Writes every sound of `named` (asset paths such as "sounds/se05.wav") under
// `out`: the hand-made file of the same path under `handMade` when there is
// one, else what its recipe makes. The recipes run side by side.
Made makeSounds(const std::vector<std::string>& named, const std::vector<Recipe>& recipes,
                const std::filesystem::path& handMade, const std::filesystem::path& out);

}  // namespace sound
