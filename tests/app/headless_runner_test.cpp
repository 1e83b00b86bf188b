// The kelo program itself, run as a person or a tool would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/font.h"
#include "platform/sdl/sdl_libraries.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Result = testing_support::ProgramResult;

// The environment text goes in front of the program path, so NAME=value pairs set there reach this
// one run and not the test process. Both strings are pasted in as they are: a caller whose
// argument may be empty or hold spaces has to quote it itself.
Result kelo(const std::string& args, const std::string& environment = "") {
    return testing_support::runProgram(environment + " " + std::string(KELO_BINARY) + " " + args);
}

// Takes a trace line as two leading characters, the time, a space and the event. With the first
// space at position 6, substr(2, 4) is the time, as in 3.00. The first line that matches wins.
// Without a match the result is -1, which lies outside the tolerances used below, so a missing
// event fails the test.
double timeOf(const std::string& trace, const std::string& event) {
    std::istringstream lines(trace);
    // The find makes sure that the line has a space before the cuts at the first space are made.
    // The comparison then wants the whole rest of the line, so an event that merely starts with
    // the wanted name does not count.
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line.find(" " + event) != std::string::npos && line.substr(line.find(' ') + 1) == event)
            return std::stod(line.substr(2, line.find(' ') - 2));
    return -1;
}

TEST(HeadlessRunnerTest, TraceShowsTheBootScreensOnTime) {
    testing_support::TempDir data;
    // Nine seconds leave room for the later of the two scenes, due at 7.
    Result run = kelo("--headless --seconds 9 --trace --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NEAR(timeOf(run.out, "scene splash"), 3.0, 0.05) << run.out;
    EXPECT_NEAR(timeOf(run.out, "scene kelotitle"), 7.0, 0.05) << run.out;
}

// The two runs share nothing but the data folder, so what the second one knows of the first has
// gone through the saved data.
TEST(HeadlessRunnerTest, NewGameSaveAndContinueAcrossTwoRunsRestoreTheFlags) {
    testing_support::TempDir data;
    std::string dir = " --data-dir " + data.path().string();
    // The times depend on each other: the title scene is up at about 7, the flags have to be set
    // before the save at 9.5, and the run has to last beyond the save.
    auto first = data.write("first.txt",
                            "7.5 tap Canvas/NewGame\n"
                            "9 flag 12 1\n"
                            "9 flag 130 1\n"
                            "9.5 tap Canvas/Menu/Save\n");
    Result save = kelo("--headless --seconds 10 --trace --script " + first.string() + dir);
    ASSERT_EQ(save.status, 0) << save.out;
    // The op lines show that the taps reached the operations behind the buttons, not merely that
    // the run ended well.
    EXPECT_NE(save.out.find("op Title/MovesTitleKelo.NewScene"), std::string::npos) << save.out;
    EXPECT_NE(save.out.find("op Canvas/Windows/MovesWindowKelo.Save"), std::string::npos) << save.out;
    EXPECT_NE(save.out.find("se 0"), std::string::npos) << save.out;

    // No flag is set in this script, so flags in the second trace can come only from the saved
    // game.
    auto second = data.write("second.txt", "7.5 tap Canvas/Continue\n");
    Result load = kelo("--headless --seconds 9 --trace --script " + second.string() + dir);
    ASSERT_EQ(load.status, 0) << load.out;
    EXPECT_NE(load.out.find("op Title/MovesTitleKelo.LoadScene\n"), std::string::npos) << load.out;
    // The text from the word flags to the line end makes the list exact: a third flag before,
    // between or after these two would break the match.
    EXPECT_NE(load.out.find("flags +12 +130\n"), std::string::npos) << load.out;
    EXPECT_NE(load.out.find("scene keloroom1"), std::string::npos) << load.out;
}

// The message is kept without the leading program name and the line end, which the test adds.
struct BadUse {
    std::string args;
    std::string message;
    int status;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadUse. Without
// it a failing case would be shown as raw bytes instead of its arguments.
void PrintTo(const BadUse& c, std::ostream* os) { *os << c.args; }

// The plain TESTs below use the same suite name without this fixture. That works because the
// parameterized cases are registered as Cases/CommandLineTest, a different suite.
class CommandLineTest : public ::testing::TestWithParam<BadUse> {};

TEST_P(CommandLineTest, EndsWithOneClearSentenceAndANonZeroStatus) {
    Result run = kelo(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    // Compares the whole output, so a usage text or a second log line after the sentence fails the
    // case too.
    EXPECT_EQ(run.out, "kelo: " + GetParam().message + "\n");
}

// Several rows sit just past a limit, such as view 211 where 210 is the last. The nan row needs
// its own care: nan is neither below 0 nor above 86400, so a check written as those two
// comparisons would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        BadUse{"--bogus", "Unknown option \"--bogus\"; kelo --help lists the options.", 2},
        BadUse{"--headless --seconds soon", "--seconds needs a number of seconds from 0 to 86400, not \"soon\".", 2},
        // Once accepted, these never stopped.
        BadUse{"--headless --seconds nan", "--seconds needs a number of seconds from 0 to 86400, not \"nan\".", 2},
        BadUse{"--headless --seconds inf", "--seconds needs a number of seconds from 0 to 86400, not \"inf\".", 2},
        BadUse{"--headless --seconds 1e300", "--seconds needs a number of seconds from 0 to 86400, not \"1e300\".", 2},
        BadUse{"--headless --platform windows", "--platform must be android, ios or desktop, not \"windows\".", 2},
        BadUse{"--headless --script /nonexistent/script.txt", "The script /nonexistent/script.txt cannot be read.", 2},
        BadUse{"--headless --scenes /nonexistent", "There are no scene files in /nonexistent.", 2},
        BadUse{"--headless --view 211", "--view needs a view number from 1 to 210, not \"211\".", 2},
        BadUse{"--headless --flags 3,,4", "--flags needs flag numbers 0 to 255 separated by commas, not \"3,,4\".", 2},
        BadUse{"--headless --scene kelotitle --flags 3", "--flags and --view open the room scene, not \"kelotitle\".",
               2},
        BadUse{"--headless --record /nonexistent/session.txt",
               "The recording /nonexistent/session.txt cannot be written.", 2}));

// Each line is read once, by the rules the run then plays it by: what the
// reader lets through cannot stop the run later.
TEST(CommandLineTest, ScriptMistakesNameTheirLine) {
    // The values probe how numbers are read, not only their range. 1e39 is a fine double but too
    // large for a float, 1e2 equals 100 yet is not written as a whole index, 15.9 must not be cut
    // to 15, and -960.5 is half a unit past the canvas edge.
    const std::pair<const char*, const char*> cases[] = {
        {"2 call Nobody.Nothing", "unknown component type \"Nobody\""},
        {"nan tap Canvas/NewGame", "a line starts with its time in seconds from 0 to 86400, not \"nan\""},
        {"inf key back", "a line starts with its time in seconds from 0 to 86400, not \"inf\""},
        {"1 tap 1e39 0", "a point X Y needs numbers from -3.4e38 to 3.4e38"},
        {"1 tap 0 nan", "a point X Y needs numbers from -3.4e38 to 3.4e38"},
        // The quit dialog's Yes waits at x 4500, off the canvas.
        {"1 tap 4300 0", "the point 4300 0 is off the canvas (x from -540 to 540, y from -960 to 960)"},
        {"1 tap 0 -960.5", "the point 0 -960.5 is off the canvas (x from -540 to 540, y from -960 to 960)"},
        {"1 slide Canvas/Music 1e39", "slide needs a slider path and a value from -3.4e38 to 3.4e38"},
        {"1 flag 1e2 1", "flag needs a whole index from 0 to 255 and 0 or 1"},
        {"1 flag 15.9 1", "flag needs a whole index from 0 to 255 and 0 or 1"},
        {"1 flag 256 1", "flag needs a whole index from 0 to 255 and 0 or 1"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        testing_support::TempDir dir;
        // A comment and a valid tap come first, so the bad line is the third. The expected number
        // therefore also shows that comment lines are counted.
        auto script = dir.write("bad.txt", std::string("# comment\n1 tap Canvas/NewGame\n") + line + "\n");
        // With zero seconds to play, a mistake timed at 1 or 2 can only be found while the script
        // is read.
        Result run = kelo("--headless --seconds 0 --script " + script.string());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, std::string("kelo: bad.txt line 3: ") + message + ".\n");
    }
}

// On Linux a stream can open a folder and fail only when it reads, so a folder could otherwise
// pass for an empty script.
TEST(CommandLineTest, AFolderGivenAsTheScriptIsRefused) {
    testing_support::TempDir dir;
    Result run = kelo("--headless --seconds 0 --script " + dir.path().string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "kelo: The script " + dir.path().string() + " is a folder, not a file.\n");
}

// Scene names follow the rule of prefab names: a file of the scenes folder itself.
TEST(CommandLineTest, AStartSceneOutsideTheScenesFolderIsRefused) {
    testing_support::TempDir dir;
    std::filesystem::copy(KELO_SCENES_DIR, dir.path() / "scenes", std::filesystem::copy_options::recursive);
    // A real scene file waits just outside the folder, so the refusal of ../outside comes from the
    // name and not from a file that is absent.
    std::filesystem::copy(dir.path() / "scenes/boot.json", dir.path() / "outside.json");
    std::string scenes = (dir.path() / "scenes").string();
    for (const char* name : {"../outside", "prefabs/Managers", ""}) {
        SCOPED_TRACE(name);
        // The single quotes keep the empty name as an argument of its own. Without them --scene
        // would take --data-dir as its value.
        Result run = kelo("--headless --seconds 0 --scenes " + scenes + " --scene '" + name + "' --data-dir " +
                          dir.path().string());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "kelo: There is no scene \"" + std::string(name) + "\" in " + scenes + ".\n");
    }
}

// A data folder the game cannot use costs this run its saves, not the game:
// one log line, the preferences in memory (so a save says it was not
// saved), the shared picture in a temporary folder that goes at exit.
TEST(DataFolderTest, AnUnusableDataFolderLogsOneLineAndTheGamePlays) {
    testing_support::TempDir dir;
    auto file = dir.write("file", "not a folder");
    auto cacheIsAFile = dir.path() / "data";
    // Here the data folder itself is usable and only the place of its cache is taken by a file.
    dir.write("data/cache", "not a folder");
    auto temporary = dir.path() / "tmp";
    std::filesystem::create_directories(temporary);
    // The share comes before the save, and the run ends half a second after the save tap, which
    // leaves time for the notice to show.
    auto script = dir.write("share.txt", "7.5 tap Canvas/NewGame\n9 call Share.GoShare\n10 tap Canvas/Menu/Save\n");
    // The first three places cannot hold the preferences: a plain file, a device, and a folder in
    // which the system lets nobody create files. In the last one only the cache is blocked, so the
    // save is expected to succeed.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {file, "NotSaved"}, {"/dev/null", "NotSaved"}, {"/proc", "NotSaved"}, {cacheIsAFile, "Saved"}};
    for (const auto& [data, notice] : cases) {
        SCOPED_TRACE(data);
        // TMPDIR moves the run's temporary files into a folder of this test, where they can be
        // looked for during and after the run.
        Result run =
            kelo("--headless --trace --seconds 10.5 --script " + script.string() + " --data-dir " + data.string(),
                 "TMPDIR=" + temporary.string());
        ASSERT_EQ(run.status, 0) << run.out;
        std::istringstream lines(run.out);
        int errors = 0;
        std::string shared;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" log-error ") != std::string::npos) {
                ++errors;
                // The one error line has to name the folder that was given, so the player can tell
                // which one is meant.
                EXPECT_NE(line.find(data.string()), std::string::npos) << line;
            }
            // The path stands between " share " and " Share ", which differ only in case. With the
            // first at 5, the path starts at 5 + 7 = 12; with the second at 22 it is 10 characters
            // long.
            if (auto at = line.find(" share "); at != std::string::npos)
                shared = line.substr(at + 7, line.find(" Share ") - at - 7);
        }
        EXPECT_EQ(errors, 1) << run.out;
        // The slash before the notice matters: without it, looking for Saved would also be
        // satisfied by NotSaved.
        EXPECT_NE(run.out.find("show Canvas/Menu/" + std::string(notice) + "\n"), std::string::npos) << run.out;
        ASSERT_FALSE(shared.empty()) << run.out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(shared.rfind(temporary.string(), 0), 0u)
            << "the picture went to the temporary folder, not " << shared;
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "the run's temporary folder outlives it";
    }
}

// The store is set aside before the first frame, so the line goes to stderr
// whether or not the run traces.
TEST(DataFolderTest, ABrokenStoreMovedAsideIsToldOnStderrWithoutTrace) {
    testing_support::TempDir dir;
    dir.write("preferences.db", std::string(4096, 'x'));
    Result run = kelo("--headless --seconds 0 --data-dir " + dir.path().string());  // nothing on stdout without --trace
    // A store that cannot be read is no failure of the run.
    EXPECT_EQ(run.status, 0);
    // The output is this line and nothing else, and it gives both the old and the new place of the
    // file, so the player can still find the old data.
    EXPECT_EQ(run.out, "kelo: Preferences file '" + (dir.path() / "preferences.db").string() +
                           "' could not be used (file is not a database); moved it to '" +
                           (dir.path() / "preferences.db.broken-1").string() +
                           "' and started with empty preferences.\n");
}

// A font file emptied behind fontconfig's cache: fontconfig still names it,
// and the game plays on without texts, as when there is no font at all.
TEST(HeadlessRunnerTest, AFontThatCannotBeOpenedLeavesTheTextsUndrawnWithOneLine) {
    // Without the cache tool or an installed font the situation cannot be set up, so the test is
    // skipped rather than failed.
    if (testing_support::runProgram("fc-cache --version").status != 0) GTEST_SKIP() << "no fc-cache";
    platform::sdl::SdlLibraries libraries(0);
    auto installed = platform::sdl::findGameFont(platform::Language::English);
    if (!installed) GTEST_SKIP() << "no font installed";
    testing_support::TempDir dir;
    // The font is emptied later, so the test works on a copy and leaves the installed file alone.
    auto font = dir.path() / "fonts" / installed->path.filename();
    std::filesystem::create_directories(font.parent_path());
    std::filesystem::copy_file(installed->path, font);
    // This configuration lists one font folder and a cache folder of its own, so fontconfig knows
    // just the copied font and the user's cache stays out of it.
    auto config =
        dir.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" + font.parent_path().string() +
                                    "</dir><cachedir>" + (dir.path() / "cache").string() + "</cachedir></fontconfig>");
    std::string environment = "FONTCONFIG_FILE=" + config.string();
    // The cache has to be built while the font is still whole. Emptying the file afterwards does
    // not change the folder's modification time, by which fontconfig judges its cache, so the
    // entry stays valid.
    ASSERT_EQ(testing_support::runProgram(environment + " fc-cache " + font.parent_path().string()).status, 0);
    std::filesystem::resize_file(font, 0);

    Result run = kelo("--headless --trace --seconds 8 --data-dir " + dir.path().string(), environment);
    EXPECT_EQ(run.status, 0) << run.out;
    // The reason between the colon and the closing words comes from the font library and is left
    // unchecked.
    EXPECT_NE(run.out.find(" log-error The font " + font.string() + " cannot be opened: "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("; texts are not drawn.\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scene kelotitle"), std::string::npos) << run.out;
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
    // The searched text is 25 characters long, the count that replace takes out. If the scene no
    // longer holds it, find gives npos and replace throws, so the test cannot go on with an
    // unbroken copy. The result is still valid JSON, so the complaint is about the reference and
    // not the syntax.
    broken.replace(broken.find("\"KAKUSHI\": \"Canvas/Cover\""), 25, "\"KAKUSHI\": \"Canvas/Lid\"");
    dir.write("kelotitle.json", broken);
    Result bad = kelo("check --scenes " + dir.path().string());
    // The check reports a broken scene with 1; starting the game on the same folder below ends
    // with 2.
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("kelotitle.json: Title/MovesTitleKelo.KAKUSHI: no object \"Canvas/Lid\" in this scene"),
              std::string::npos)
        << bad.out;

    // No length is given for this run: it has to end by refusing the scenes.
    Result play = kelo("--headless --scenes " + dir.path().string());
    EXPECT_EQ(play.status, 2);
    EXPECT_NE(play.out.find("A scene file is broken: kelotitle.json: Title/MovesTitleKelo.KAKUSHI"), std::string::npos)
        << play.out;
}

}  // namespace
