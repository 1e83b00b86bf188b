// The shipped room played from the title to each ending by taps at canvas
// points only, as a player would: a change to the rooms that breaks the
// puzzle chain stops a walk-through short of its ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

struct Walk {
    const char* script;
    const char* ending;
    std::vector<int> progress;  // flags the chain must set on the way
    int roomVisits;             // a save and a continue open the room twice
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.script; }

std::string play(const std::string& script, const testing_support::TempDir& data) {
    auto run = testing_support::runProgram(std::string(KELO_BINARY) + " --headless --seconds 200 --trace --script " +
                                           KELO_WALKS_DIR "/" + script + " --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 0) << run.out;
    return run.out;
}

// Scenes opened in order, and every flag the trace shows set.
struct Played {
    std::vector<std::string> scenes;
    std::set<int> flagsSet;
    std::vector<std::string> errors;
};

Played read(const std::string& trace) {
    Played p;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(line.find(' ') + 1));
        std::string kind;
        words >> kind;
        if (kind == "scene") {
            std::string name;
            words >> name;
            p.scenes.push_back(name);
        } else if (kind == "flags") {
            for (std::string change; words >> change;)
                if (change[0] == '+') p.flagsSet.insert(std::stoi(change.substr(1)));
        } else if (kind == "log-error") {
            p.errors.push_back(line);
        }
    }
    return p;
}

class WalkthroughTest : public testing::TestWithParam<Walk> {};

TEST_P(WalkthroughTest, ReachesItsEndingThroughTheWholeChain) {
    const Walk& walk = GetParam();
    testing_support::TempDir data;
    Played played = read(play(walk.script, data));

    ASSERT_FALSE(played.scenes.empty());
    EXPECT_EQ(played.scenes.back(), walk.ending);
    EXPECT_EQ(std::count(played.scenes.begin(), played.scenes.end(), "keloroom1"), walk.roomVisits);
    for (int flag : walk.progress) EXPECT_TRUE(played.flagsSet.count(flag)) << "flag " << flag << " was never set";
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Endings, WalkthroughTest,
                         testing::Values(
                             // The torch on the cellar hook (121), the winding key in the great clock (127),
                             // its chime (128); saved and continued after the torch.
                             Walk{"ending1.script", "keloending1", {78, 91, 121, 127, 128}, 2},
                             // Every lock but the library's, the wound watch (104), both key halves (89, 90)
                             // placed one after the other (106, 107).
                             Walk{"ending2.script",
                                  "keloending2",
                                  {108, 110, 112, 109, 111, 113, 105, 85,  104, 114, 115,
                                   122, 89,  119, 125, 126, 79,  81,  120, 90,  106, 107},
                                  1}),
                         [](const testing::TestParamInfo<Walk>& param) { return std::string(param.param.ending); });

}  // namespace
