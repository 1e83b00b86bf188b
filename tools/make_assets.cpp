// Writes a placeholder picture for every picture that the scene files name,
// so that the game has something to show before the real art exists. The
// sounds are made by kelo_make_sounds.
//   kelo_make_assets SCENES_DIR OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "placeholder_assets.h"
#include "platform/files.h"
#include "platform/sdl/screens.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kelo_make_assets SCENES_DIR OUT_DIR\n";
        return 2;
    }
    fs::path scenes = argv[1], out = argv[2];
    tools::AssetList list;
    std::string problem;
    if (!tools::collectSceneFolder(scenes, list, problem)) {
        std::cerr << "kelo_make_assets: " << problem << "\n";
        return 1;
    }
    std::string made;
    std::error_code ec;
    for (const auto& [path, need] : list.needs()) {
        if (need.kind != tools::AssetNeed::Kind::Picture) continue;  // the sounds have recipes of their own
        if (!tools::isSafeAssetPath(path)) {
            std::cerr << "kelo_make_assets: skipping \"" << path << "\", which points outside the assets folder.\n";
            continue;
        }
        fs::path file = out / path;
        fs::create_directories(file.parent_path(), ec);
        auto bytes = platform::sdl::encodePng(tools::placeholderPicture(need));
        if (ec || bytes.empty() || !platform::writeFileAtomically(file, bytes)) {
            std::cerr << "kelo_make_assets: " << file.string() << " cannot be written.\n";
            return 1;
        }
        made += path + "\n";
    }
    fs::create_directories(out, ec);
    std::ofstream(out / ".made") << made;
    return 0;
}
