// kelo solve on the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/solve_command.h"
#include "support/solve_rooms.h"

namespace {

using nlohmann::json;
using testing_support::Fixture;
using testing_support::runKelo;

// The command line: the verdict in the exit status, the report as text or
// JSON, and one sentence for what cannot be run.
TEST(SolveCommandTest, ReportsAndExitsOneOnARoomThatCannotBeFinished) {
    testing_support::TempDir dir;
    Fixture{}.writeTo(dir);
    auto text = runKelo("solve --scenes " + dir.path().string() + " --walkthrough-dir " +
                        (dir.path() / "walk").string());
    EXPECT_EQ(text.status, 1) << text.out;
    EXPECT_NE(text.out.find("keloending2: not reachable"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("tapping Canvas/PanelRooms/View001/Place8 (MovesKelo.Item8use2kelo)"), std::string::npos)
        << text.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "walk" / "keloending1.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "walk" / "keloending2.txt"));

    auto machine = runKelo("solve --json --scenes " + dir.path().string());
    EXPECT_EQ(machine.status, 1);
    json doc = json::parse(machine.out);
    EXPECT_FALSE(doc["finishable"].get<bool>());
    EXPECT_FALSE(doc["endings"][1]["reachable"].get<bool>());
    EXPECT_GT(doc["softlocks"]["states"].get<int>(), 0);
}

TEST(SolveCommandTest, UnusableArgumentsEndInOneSentence) {
    struct Case {
        std::string args, says;
    };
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
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

}  // namespace
