// The pictures the build draws: every one a shipped scene names is there and
// loads, and all of them together stay within what a phone download allows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "placeholder_assets.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

namespace fs = std::filesystem;

TEST(PicturesTest, EveryPictureTheScenesNameIsDrawnAndLoads) {
    tools::AssetList list;
    for (const auto& entry : fs::recursive_directory_iterator(KELO_SCENES_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        tools::collectAssets(nlohmann::json::parse(in), list);
    }
    platform::sdl::SdlLibraries libraries(0);
    int pictures = 0;
    for (const auto& [path, need] : list.needs()) {
        if (need.kind != tools::AssetNeed::Kind::Picture) continue;
        ++pictures;
        SDL_Surface* picture = IMG_Load((fs::path(KELO_ASSETS_DIR) / path).c_str());
        EXPECT_NE(picture, nullptr) << path << ": " << IMG_GetError();
        if (picture) SDL_FreeSurface(picture);
    }
    EXPECT_GT(pictures, 400);
}

TEST(PicturesTest, AllPicturesTogetherTakeAtMostTenMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELO_ASSETS_DIR) / "pictures"))
        if (entry.is_regular_file()) total += entry.file_size();
    EXPECT_LE(total, 10u * 1000 * 1000);
}

}  // namespace
