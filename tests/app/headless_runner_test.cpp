// The kelo program itself, run as a person or a tool would run it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Result = testing_support::ProgramResult;

Result kelo(const std::string& args) { return testing_support::runProgram(std::string(KELO_BINARY) + " " + args); }

double timeOf(const std::string& trace, const std::string& event) {
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line.find(" " + event) != std::string::npos && line.substr(line.find(' ') + 1) == event)
            return std::stod(line.substr(2, line.find(' ') - 2));
    return -1;
}

TEST(HeadlessRunnerTest, TraceShowsTheBootScreensOnTime) {
    testing_support::TempDir data;
    Result run = kelo("--headless --seconds 9 --trace --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NEAR(timeOf(run.out, "scene splash"), 3.0, 0.05) << run.out;
    EXPECT_NEAR(timeOf(run.out, "scene kelotitle"), 7.0, 0.05) << run.out;
}

TEST(HeadlessRunnerTest, NewGameSaveAndContinueAcrossTwoRunsRestoreTheFlags) {
    testing_support::TempDir data;
    std::string dir = " --data-dir " + data.path().string();
    auto first = data.write("first.txt",
                            "7.5 tap Canvas/NewGame\n"
                            "9 flag 12 1\n"
                            "9 flag 130 1\n"
                            "9.5 tap Canvas/Menu/Save\n");
    Result save = kelo("--headless --seconds 10 --trace --script " + first.string() + dir);
    ASSERT_EQ(save.status, 0) << save.out;
    EXPECT_NE(save.out.find("op Title/MovesTitleKelo.NewScene"), std::string::npos) << save.out;
    EXPECT_NE(save.out.find("op Canvas/Windows/MovesWindowKelo.Save"), std::string::npos) << save.out;
    EXPECT_NE(save.out.find("se 0"), std::string::npos) << save.out;

    auto second = data.write("second.txt", "7.5 tap Canvas/Continue\n");
    Result load = kelo("--headless --seconds 9 --trace --script " + second.string() + dir);
    ASSERT_EQ(load.status, 0) << load.out;
    EXPECT_NE(load.out.find("op Title/MovesTitleKelo.LoadScene\n"), std::string::npos) << load.out;
    EXPECT_NE(load.out.find("flags +12 +130\n"), std::string::npos) << load.out;
    EXPECT_NE(load.out.find("scene keloroom1"), std::string::npos) << load.out;
}

struct BadUse {
    std::string args;
    std::string message;
    int status;
};
void PrintTo(const BadUse& c, std::ostream* os) { *os << c.args; }

class CommandLineTest : public ::testing::TestWithParam<BadUse> {};

TEST_P(CommandLineTest, EndsWithOneClearSentenceAndANonZeroStatus) {
    Result run = kelo(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "kelo: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(BadUse{"--bogus", "Unknown option \"--bogus\"; kelo --help lists the options.", 2},
                      BadUse{"--headless --seconds soon", "--seconds needs a number of seconds, not \"soon\".", 2},
                      BadUse{"--headless --platform windows",
                             "--platform must be android, ios or desktop, not \"windows\".", 2},
                      BadUse{"--headless --script /nonexistent/script.txt",
                             "The script /nonexistent/script.txt cannot be read.", 2},
                      BadUse{"--headless --scenes /nonexistent", "There are no scene files in /nonexistent.", 2}));

TEST(CommandLineTest, ScriptMistakesNameTheirLine) {
    testing_support::TempDir dir;
    auto script = dir.write("bad.txt", "# comment\n1 tap Canvas/NewGame\n2 call Nobody.Nothing\n");
    Result run = kelo("--headless --script " + script.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "kelo: bad.txt line 3: unknown component type \"Nobody\".\n");
}

TEST(CheckTest, PassesOnTheShippedScenesAndNamesFileAndPlaceOnABrokenCopy) {
    Result good = kelo("check");
    EXPECT_EQ(good.status, 0) << good.out;

    testing_support::TempDir dir;
    std::filesystem::copy(KELO_SCENES_DIR, dir.path(), std::filesystem::copy_options::recursive);
    std::ifstream in(dir.path() / "kelotitle.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string broken = text.str();
    broken.replace(broken.find("\"KAKUSHI\": \"Canvas/Cover\""), 25, "\"KAKUSHI\": \"Canvas/Lid\"");
    dir.write("kelotitle.json", broken);
    Result bad = kelo("check --scenes " + dir.path().string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("kelotitle.json: Title/MovesTitleKelo.KAKUSHI: no object \"Canvas/Lid\" in this scene"),
              std::string::npos)
        << bad.out;

    Result play = kelo("--headless --scenes " + dir.path().string());
    EXPECT_EQ(play.status, 2);
    EXPECT_NE(play.out.find("A scene file is broken: kelotitle.json: Title/MovesTitleKelo.KAKUSHI"), std::string::npos)
        << play.out;
}

}  // namespace
