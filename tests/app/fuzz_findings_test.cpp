// What the fuzzers found, kept: each finding is refused with one clear
// problem, and none crashes the reader again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/script.h"
#include "engine/scene_file.h"
#include "platform/sdl/picture_loader.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte of a finding as the fuzzer left it. A file that cannot be opened
// reads as an empty string.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FuzzFindingsTest, EachSceneFindingIsAProblemOfItsFile) {
    for (const auto& entry : fs::directory_iterator(fs::path(KELO_FUZZ_FINDINGS_DIR) / "scenes")) {
        SCOPED_TRACE(entry.path().filename());
        testing_support::TempDir dir;
        // The shipped prefabs are copied in so that a finding can refer to them. Its text is then
        // written twice, as the scene and as a prefab named Fuzz, yet the first problem must name
        // the scene file.
        fs::copy(fs::path(KELO_SCENES_DIR) / "prefabs", dir.path() / "prefabs", fs::copy_options::recursive);
        std::string text = read(entry.path());
        dir.write("finding.json", text);
        dir.write("prefabs/Fuzz.json", text);
        auto problems = engine::SceneLibrary(dir.path()).check("finding");
        // Guards problems[0] below. A failure here ends the whole test, so later findings are not
        // tried.
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].file, "finding.json");
    }
}

TEST(FuzzFindingsTest, EachScriptFindingIsRefusedNamingItsLine) {
    for (const auto& entry : fs::directory_iterator(fs::path(KELO_FUZZ_FINDINGS_DIR) / "scripts")) {
        SCOPED_TRACE(entry.path().filename());
        try {
            app::parseScript(read(entry.path()), "finding.txt");
            // Records the failure without leaving the loop, so the other findings are still tried.
            // An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const app::UsageError& e) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the message begins with the file name and a line.
            EXPECT_EQ(std::string(e.what()).rfind("finding.txt line ", 0), 0u) << e.what();
        }
    }
}

TEST(FuzzFindingsTest, EachPictureFindingIsRefusedWithItsReason) {
    for (const auto& entry : fs::directory_iterator(fs::path(KELO_FUZZ_FINDINGS_DIR) / "pictures")) {
        SCOPED_TRACE(entry.path().filename());
        platform::sdl::DecodedPicture picture = platform::sdl::decodePicture(entry.path());
        // A refusal has two halves that go together: no surface, and a reason in error.
        EXPECT_EQ(picture.surface, nullptr);
        EXPECT_FALSE(picture.error.empty());
    }
}

}  // namespace
