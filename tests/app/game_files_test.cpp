// Where the game finds its scenes and pictures: beside the program, in the
// layout an install makes or the one of a build tree, wherever it was copied.
#include <gtest/gtest.h>

#include "app/game_files.h"
#include "app/options.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Layout {
    std::vector<std::string> folders;  // made under the root; the program is in root/bin
    std::string found;                 // where the scenes are found
};
// GoogleTest finds this by the type's namespace and shows the expected folder for a case; without
// it the case would be printed as raw bytes.
void PrintTo(const Layout& c, std::ostream* os) { *os << c.found; }

class GameFilesTest : public ::testing::TestWithParam<Layout> {};

TEST_P(GameFilesTest, TheInstalledFolderComesFirstThenTheOneBesideTheProgram) {
    testing_support::TempDir root;
    for (const auto& folder : GetParam().folders) fs::create_directories(root.path() / folder);
    // The program folder is passed with a trailing slash. The parent of "root/bin/" is "root/bin"
    // to std::filesystem, so the slash matters when stepping up to share.
    fs::path found = app::findGameFolder(root.path() / "bin/", "scenes", "scene files", "--scenes");
    // Paths compare by their text, so a result such as bin/../share/kelo/scenes would fail
    // although it is the same folder.
    EXPECT_EQ(found, root.path() / GetParam().found);
}

// With both folders present the installed one wins. In the last case share/kelo exists but holds
// only pictures, so the scenes are still taken from bin: the choice is made for the folder asked
// for, not for share/kelo as a whole.
INSTANTIATE_TEST_SUITE_P(Cases, GameFilesTest,
                         ::testing::Values(Layout{{"share/kelo/scenes", "bin/scenes"}, "share/kelo/scenes"},
                                           Layout{{"share/kelo/scenes"}, "share/kelo/scenes"},
                                           Layout{{"bin/scenes", "share/kelo/pictures"}, "bin/scenes"}));

TEST(GameFilesTest, AFileInPlaceOfTheFolderIsPassedOverAndNothingFoundNamesEveryPlace) {
    testing_support::TempDir root;
    fs::create_directories(root.path() / "bin");
    // Something does exist at the first place, but it is a file, so the search goes on to
    // bin/assets and the message still lists both places in the order tried.
    root.write("share/kelo/assets", "not a folder\n");
    try {
        app::findGameFolder(root.path() / "bin/", "assets", "pictures and sounds", "--assets");
        FAIL() << "an absent folder was found";
    } catch (const app::UsageError& e) {
        EXPECT_EQ(std::string(e.what()), "The pictures and sounds are in neither " + root.path().string() +
                                             "/share/kelo/assets nor " + root.path().string() +
                                             "/bin/assets; --assets DIR says where they are.");
    }
}

// The program copied into an empty prefix, as cmake --install or a package would put it.
struct CopiedProgram {
    // Must stay before program, whose initial value is built from it.
    testing_support::TempDir root;
    fs::path program = root.path() / "bin/kelo";

    CopiedProgram() {
        fs::create_directories(program.parent_path());
        fs::copy_file(KELO_BINARY, program);
    }
    // The data folder is put under the temporary root, so a run writes its saves there and they go
    // away with it.
    testing_support::ProgramResult run(const std::string& args) const {
        return testing_support::runProgram(program.string() + " " + args + " --data-dir " + root.path().string() +
                                           "/data");
    }
};

TEST(CopiedProgramTest, StartsAndChecksWithItsFilesInShareBesideIt) {
    CopiedProgram copy;
    // fs::copy makes the last folder of its target but not the parents, so share/kelo has to be
    // there first.
    fs::create_directories(copy.root.path() / "share/kelo");
    fs::copy(KELO_SCENES_DIR, copy.root.path() / "share/kelo/scenes", fs::copy_options::recursive);
    fs::copy(KELO_ASSETS_DIR, copy.root.path() / "share/kelo/assets", fs::copy_options::recursive);

    auto run = copy.run("--headless --seconds 8 --trace");
    EXPECT_EQ(run.status, 0) << run.out;
    // Eight seconds are enough to get past the boot scene to the title, which shows that scenes
    // were loaded from the copied folder.
    EXPECT_NE(run.out.find("scene kelotitle\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("log-error"), std::string::npos) << run.out;

    // Called directly because run would add --data-dir to the check command.
    auto check = testing_support::runProgram(copy.program.string() + " check");
    EXPECT_EQ(check.status, 0) << check.out;
}

TEST(CopiedProgramTest, WithoutItsFilesSaysWhereItLookedForEach) {
    CopiedProgram copy;
    std::string root = copy.root.path().string();
    auto noScenes = copy.run("--headless");
    EXPECT_EQ(noScenes.status, 2);
    EXPECT_EQ(noScenes.out, "kelo: The scene files are in neither " + root + "/share/kelo/scenes nor " + root +
                                "/bin/scenes; --scenes DIR says where they are.\n");

    // Naming the scenes by option gets the program past the first search, so the one for the
    // assets is what fails. The output is compared whole, so the message must be the only thing
    // printed.
    auto noAssets = copy.run("--headless --scenes " + std::string(KELO_SCENES_DIR));
    EXPECT_EQ(noAssets.status, 2);
    EXPECT_EQ(noAssets.out, "kelo: The pictures and sounds are in neither " + root + "/share/kelo/assets nor " + root +
                                "/bin/assets; --assets DIR says where they are.\n");
}

}  // namespace
