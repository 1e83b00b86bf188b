// Writes a placeholder sound for every sound that the scene files name, so
// that the game has something to play before the real sounds exist. The
// pictures are drawn by tools/art/.
//   kelo_make_assets SCENES_DIR OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "placeholder_assets.h"
#include "platform/files.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kelo_make_assets SCENES_DIR OUT_DIR\n";
        return 2;
    }
    fs::path scenes = argv[1], out = argv[2];
    tools::AssetList list;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(scenes, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::ifstream in(it->path());
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) {
            std::cerr << "kelo_make_assets: " << it->path().string() << " is not valid JSON.\n";
            return 1;
        }
        tools::collectAssets(scene, list);
    }
    if (ec) {
        std::cerr << "kelo_make_assets: the scene folder " << scenes.string() << " cannot be read: " << ec.message()
                  << ".\n";
        return 1;
    }
    std::string made;
    for (const auto& [path, need] : list.needs()) {
        if (need.kind == tools::AssetNeed::Kind::Picture) continue;
        if (!tools::isSafeAssetPath(path)) {
            std::cerr << "kelo_make_assets: skipping \"" << path << "\", which points outside the assets folder.\n";
            continue;
        }
        fs::path file = out / path;
        fs::create_directories(file.parent_path(), ec);
        auto bytes = tools::placeholderSound(need);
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
