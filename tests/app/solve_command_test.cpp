// kelo solve on the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/solve_command.h"
#include "support/solve_rooms.h"

namespace {

using nlohmann::json;
using testing_support::FairRoom;
using testing_support::Fixture;
using testing_support::runKelo;

// The command line: the verdict in the exit status, the report as text or
// JSON, and one sentence for what cannot be run.
TEST(SolveCommandTest, ReportsAndExitsOneOnARoomThatCannotBeFinished) {
    // The default Fixture is a room whose first ending can be reached and whose second cannot.
    testing_support::TempDir dir;
    Fixture{}.writeTo(dir);
    auto text =
        runKelo("solve --scenes " + dir.path().string() + " --walkthrough-dir " + (dir.path() / "walk").string());
    EXPECT_EQ(text.status, 1) << text.out;
    EXPECT_NE(text.out.find("keloending2: not reachable"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("tapping Canvas/PanelRooms/View001/Place8 (MovesKelo.Item8use2kelo)"), std::string::npos)
        << text.out;
    // A walkthrough is written only for an ending that was reached, so the second file must be
    // absent.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "walk" / "keloending1.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "walk" / "keloending2.txt"));

    auto machine = runKelo("solve --json --scenes " + dir.path().string());
    EXPECT_EQ(machine.status, 1);
    json doc = json::parse(machine.out);
    EXPECT_FALSE(doc["finishable"].get<bool>());
    // The list counts from 0, so entry 1 is the second ending.
    EXPECT_FALSE(doc["endings"][1]["reachable"].get<bool>());
    EXPECT_GT(doc["softlocks"]["states"].get<int>(), 0);
}

// A finishable room passes only when it is fair and the search saw all of
// it: an unfair one, and one searched under a limit it reaches, exit 1 and
// say why.
TEST(SolveCommandTest, ExitsZeroOnlyForAFairRoomSearchedToTheEnd) {
    // The strings in says are looked for one by one in the text report, in no fixed order.
    struct Case {
        const char* what;
        FairRoom room;
        std::string options;
        int status;
        std::vector<std::string> says;
    };
    // The last row reaches both endings and still has to exit 1: five states are too few to finish
    // the search, and what was not searched could still hide an unfair place.
    const Case cases[] = {
        {"fair", {}, "", 0, {"The room is fair", "The room can be finished"}},
        {"a door drawn the same shut and open",
         {.unmarkedDoor = true},
         "",
         1,
         {"view 1, tapping Canvas/PanelRooms/View001/Door at 0 300: does something with flag 114 set, nothing "
          "otherwise",
          "The room is not fair: 1 hidden difference, 0 taps of silent progress, 0 hint faults",
          "The room can be finished"}},
        {"fair, searched under a limit reached after both endings",
         {},
         "--max-states 5",
         1,
         {"keloending1: reachable", "keloending2: reachable", "stopped at the limit before the search was over",
          "the search stopped at its limit of states"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        c.room.writeTo(dir);
        auto run = runKelo("solve --scenes " + dir.path().string() + " " + c.options);
        EXPECT_EQ(run.status, c.status) << run.out;
        for (const std::string& line : c.says)
            EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;

        // The whole output is parsed, so a stray line beside the JSON would make this throw.
        json doc = json::parse(runKelo("solve --json --scenes " + dir.path().string() + " " + c.options).out);
        // Ties the two forms of the report together: both marks are true exactly when the status
        // is 0. In the limited search at least one of them has to be false.
        EXPECT_EQ(doc["finishable"].get<bool>() && doc["fair"].get<bool>(), c.status == 0);
        if (c.room.unmarkedDoor) {
            const json& found = doc["hidden_differences"].at(0);
            // The list is compared whole, so flag 114 has to be the only one named.
            EXPECT_EQ(found["set_where_it_does"], json({114}));
            // Both routes end with a tap on the same button, which is what makes them comparable:
            // the same tap works after one and does nothing after the other.
            EXPECT_EQ(found["route_where_it_does"].back()["button"], "Canvas/PanelRooms/View001/Door");
            EXPECT_EQ(found["route_where_it_does_nothing"].back()["button"], "Canvas/PanelRooms/View001/Door");
        }
    }
}

// Status 2 sets a command that could not be run apart from 1, the verdict on a room that was
// searched.
TEST(SolveCommandTest, UnusableArgumentsEndInOneSentence) {
    struct Case {
        std::string args, says;
    };
    // The rows hold a number just below the smallest allowed, an option with its value left out, a
    // scene that does not exist, an option of another command and a folder that is not there.
    const Case cases[] = {
        {"solve --max-states 0", "--max-states needs a whole number above 0"},
        {"solve --max-states", "--max-states needs a value"},
        {"solve --scene nowhere", "There is no scene \"nowhere\""},
        {"solve --seconds 3", "kelo solve takes --scenes DIR"},
        {"solve --scenes /nonexistent/kelo", "There are no scene files"},
    };
    for (const Case& c : cases) {
        auto run = runKelo(c.args);
        EXPECT_EQ(run.status, 2) << c.args << ": " << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << ": " << run.out;
        // Exactly one line end means that no usage text or second message follows the sentence.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

}  // namespace
