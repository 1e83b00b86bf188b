// kelo shots: every view and close-up of the room in one state, and the contact sheet.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "platform/sdl/sdl_libraries.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Result = testing_support::ProgramResult;

Result kelo(const std::string& args) { return testing_support::runProgram(std::string(KELO_BINARY) + " " + args); }

// Averages the three channels of one pixel, so 30, 60 and 90 give 60. The point has to lie inside
// the picture, as nothing here checks it.
int brightness(SDL_Surface* picture, int x, int y) {
    // Converting first makes three bytes a pixel true whatever format the file was loaded in. Rows
    // are stepped by pitch because they may be padded.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0);
    const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
    int sum = p[0] + p[1] + p[2];
    // p points into this surface, so the sum has to be taken before it is freed.
    SDL_FreeSurface(rgb);
    return sum / 3;
}

// Lock 1 open (flag 109) hides the top door's closed picture on view 2; the
// middle door, whose lock is still shut, stays closed.
TEST(ShotsTest, WritesEveryViewCloseUpAndTheContactSheetInTheGivenState) {
    testing_support::TempDir dir;
    auto shots = dir.path() / "shots";
    Result run = kelo("shots " + shots.string() + " --flags 109");
    ASSERT_EQ(run.status, 0) << run.out;
    // View numbers are padded to three digits: 7 has one digit, gets two zeros and becomes
    // view007.png.
    for (int n = 1; n <= 210; ++n) {
        std::string name = std::to_string(n);
        EXPECT_TRUE(std::filesystem::exists(shots / ("view" + std::string(3 - name.size(), '0') + name + ".png"))) << n;
    }
    // The number of close-ups for each item, 41 in all. Items count from 1, hence the a - 1 below;
    // the last file is item10_12.png.
    int counts[] = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12};
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= counts[a - 1]; ++b)
            EXPECT_TRUE(
                std::filesystem::exists(shots / ("item" + std::to_string(a) + "_" + std::to_string(b) + ".png")))
                << a << "_" << b;

    platform::sdl::SdlLibraries libraries(0);
    SDL_Surface* sheet = IMG_Load((shots / "contact.png").c_str());
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    EXPECT_EQ(sheet->w, 2160);
    EXPECT_EQ(sheet->h, 3840);
    SDL_FreeSurface(sheet);

    SDL_Surface* view2 = IMG_Load((shots / "view002.png").c_str());
    ASSERT_NE(view2, nullptr) << IMG_GetError();
    // The offsets are taken from the picture's middle at 540, 960, with y growing downwards, so
    // the points are 260, 760 and 260, 990. The gap between the limits 80 and 120 keeps the dark
    // opening and the lit door well apart.
    EXPECT_LT(brightness(view2, 540 - 280, 960 - 200), 80) << "the top door should stand open";
    EXPECT_GT(brightness(view2, 540 - 280, 960 + 30), 120) << "the middle door should be shut";
    SDL_FreeSurface(view2);
}

// Review shots with placeholders in them would pass for the art: each
// picture that cannot be loaded is named once, and the command fails.
TEST(ShotsTest, AMissingPictureIsNamedOnceAndTheCommandFails) {
    testing_support::TempDir dir;
    const std::filesystem::path assets = dir.path() / "assets", built = KELO_ASSETS_DIR;
    // A folder is visited before what is in it, so it exists by the time its links are made. Links
    // spare copying the pictures, and the built folder stays untouched. Comparing the stem leaves
    // view001 out whatever its extension.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
        auto copy = assets / std::filesystem::relative(entry.path(), built);
        if (entry.is_directory()) std::filesystem::create_directories(copy);
        else if (entry.path().stem() != "view001") std::filesystem::create_symlink(entry.path(), copy);
    }
    Result run = kelo("shots " + (dir.path() / "shots").string() + " --assets " + assets.string());
    // The shots are still drawn, with placeholders, so the exit status is what tells a calling
    // tool that they are incomplete.
    EXPECT_EQ(run.status, 1);
    // The whole output is compared, so naming the picture a second time would fail. The first path
    // is the one the scene uses, ending in .png, while the file tried on disk ends in .webp.
    EXPECT_EQ(run.out, "kelo shots: The picture pictures/view001.png cannot be loaded (Couldn't open " +
                           (assets / "pictures/view001.webp").string() +
                           "); a placeholder stands in.\nkelo shots: 1 picture cannot be loaded; the shots show "
                           "placeholders in their place.\n");
}

// Has no status field, as each of these cases ends with 2.
struct BadShots {
    std::string args;
    std::string message;
};
// Shows a failing case by its arguments instead of its bytes.
void PrintTo(const BadShots& c, std::ostream* os) { *os << c.args; }

class ShotsCommandLineTest : public ::testing::TestWithParam<BadShots> {};

TEST_P(ShotsCommandLineTest, EndsWithOneClearSentenceAndStatus2) {
    Result run = kelo(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "kelo: " + GetParam().message + "\n");
}

// In the second row an option stands where the folder belongs and must not be taken for its name.
// 256 is one past the last flag, and the double comma leaves an empty number. --seconds is known
// to the headless run but refused here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotsCommandLineTest,
    ::testing::Values(BadShots{"shots", "kelo shots needs the folder to write the pictures in."},
                      BadShots{"shots --flags 3", "kelo shots needs the folder to write the pictures in."},
                      BadShots{"shots out --flags 78,256",
                               "--flags needs flag numbers 0 to 255 separated by commas, not \"78,256\"."},
                      BadShots{"shots out --flags 78,,82",
                               "--flags needs flag numbers 0 to 255 separated by commas, not \"78,,82\"."},
                      BadShots{"shots out --seconds 3",
                               "kelo shots takes only --flags N,N,..., --scenes DIR, --assets DIR and --lang CODE, "
                               "not \"--seconds\"."}));

}  // namespace
