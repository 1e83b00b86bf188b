// Scene files as a hostile user or a careless content author might write
// them, checked by the rules of kelo check. The input is the scene and also
// the prefab "Fuzz", so that it can include itself; the shipped prefabs lie
// beside it to be named. A crash, a leak, undefined behaviour, a timeout or
// a blow-up of memory is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene_file.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

void write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fs::temp_directory_path() / ("kelo-fuzz-scenes-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy(fs::path(KELO_SCENES_DIR) / "prefabs", folder / "prefabs", fs::copy_options::recursive);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write(folder / "fuzz.json", data, size);
    write(folder / "prefabs" / "Fuzz.json", data, size);
    engine::SceneLibrary library(folder);
    for (const engine::SceneProblem& problem : library.check("fuzz")) (void)problem.text();
    return 0;
}
