// Screenshots of a headless run are real pictures of the frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_libraries.h"
#include "support/temp_dir.h"

namespace {

// No ad fills, so nothing covers the title.
TEST(HeadlessScreenshotTest, AScriptedScreenshotOfTheTitleIsA1080By1920RgbPicture) {
    testing_support::TempDir dir;
    auto shot = dir.path() / "title.png";
    auto script = dir.write("shot.txt", "13.5 screenshot " + shot.string() + "\n");
    std::string command = std::string(KELO_BINARY) + " --headless --ads fill=0 --seconds 14 --script " +
                          script.string() + " --data-dir " + dir.path().string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    platform::sdl::SdlLibraries libraries(0);
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1920);
    EXPECT_EQ(picture->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB24));
    // The new-game button (canvas 0, -100) is blue, the background around it is not.
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto button = pixel(540 - 200, 960 + 100), background = pixel(540, 960 + 700);
    EXPECT_GT(button[2], button[0] + 40);
    EXPECT_GT(background[0], background[2]);
    SDL_FreeSurface(picture);
}

}  // namespace
