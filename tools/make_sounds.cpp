// Makes every sound that the scene files name: the hand-made file of the
// same path under HAND_MADE_DIR when an artist has put one there, else the
// one its recipe in tools/sound/ synthesises.
//   kelo_make_sounds SCENES_DIR HAND_MADE_DIR OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "placeholder_assets.h"
#include "sound/maker.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kelo_make_sounds SCENES_DIR HAND_MADE_DIR OUT_DIR\n";
        return 2;
    }
    fs::path scenes = argv[1], handMade = argv[2], out = argv[3];
    tools::AssetList list;
    std::string problem;
    if (!tools::collectSceneFolder(scenes, list, problem)) {
        std::cerr << "kelo_make_sounds: " << problem << "\n";
        return 1;
    }
    std::vector<std::string> named;
    for (const auto& [path, need] : list.needs()) {
        if (need.kind == tools::AssetNeed::Kind::Picture) continue;
        if (tools::isSafeAssetPath(path)) named.push_back(path);
        else std::cerr << "kelo_make_sounds: skipping \"" << path << "\", which points outside the assets folder.\n";
    }
    std::vector<sound::Recipe> recipes = sound::effectRecipes();
    for (sound::Recipe& r : sound::musicRecipes()) recipes.push_back(std::move(r));

    sound::Made made = sound::makeSounds(named, recipes, handMade, out);
    for (const std::string& p : made.problems) std::cerr << "kelo_make_sounds: " << p << "\n";
    if (!made.problems.empty()) return 1;
    std::ofstream catalogue(out / ".sounds");  // also the build's mark that the sounds are made
    for (const std::string& line : made.catalogue) catalogue << line << "\n";
    return 0;
}
