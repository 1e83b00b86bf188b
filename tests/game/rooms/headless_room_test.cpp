// The room played through the kelo program's headless runner: the trace is
// what a person checking a handler reads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

std::string runRoom(const testing_support::TempDir& data, const std::string& script) {
    auto file = data.write("script.txt", script);
    // The scenes folder is joined to its neighbours as adjacent string literals, so the macro must
    // expand to a literal. The final 2>&1 merges the error output into the pipe, so messages
    // appear in the returned text.
    std::string command = std::string(KELO_BINARY) +
                          " --headless --seconds 1 --trace --scenes " KELO_TESTROOM_SCENES_DIR
                          " --scene keloroom1 --script " +
                          file.string() + " --data-dir " + data.path().string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // Zero means the program ended normally with exit code 0; otherwise the test fails and prints
    // what the program wrote.
    EXPECT_EQ(::pclose(pipe), 0) << out;
    return out;
}

// The lines of the trace after the time stamp, from the first line that starts with `from`.
std::vector<std::string> eventsFrom(const std::string& trace, const std::string& from) {
    std::vector<std::string> out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        // A line without a space is kept whole, because npos + 1 wraps to 0.
        std::string event = line.substr(line.find(' ') + 1);
        // The first kept line must equal `from` entirely; after that each line is kept.
        if (out.empty() && event != from) continue;
        out.push_back(event);
    }
    return out;
}

// The steps build on each other. Item1use1kelo needs the item from the first tap and the selection
// from the second, and it sets 121, which sends Idou27kelo to view 98 (-2500 * 97 = -242500)
// rather than 97.
TEST(HeadlessRoomTest, ATapAndACallShowTheirFlagsSoundsAndMovesInOrder) {
    testing_support::TempDir data;
    std::string trace = runRoom(data,
                                "0.1 tap Canvas/PanelRooms/View001/Hotspots/Item1get1kelo\n"
                                "0.2 tap Canvas/Inventory/Slot1\n"
                                "0.3 call MovesKelo.Item1use1kelo\n"
                                "0.4 call MovesKelo.Idou27kelo\n");
    std::vector<std::string> expected = {
        "op Canvas/Room/MovesKelo.Item1get1kelo",
        "se 1",
        "pos Canvas/PanelRooms -187500 0 0",
        "pos Canvas/PanelItems 0 0 0",
        "flags +1 +78",
        "show Canvas/Inventory/Slot1/Item1",
        "op Canvas/Inventory/ItemWakuKelo.ITEM01waku",
        "se 8",
        "show Canvas/Inventory/Slot1/Waku1",
        "flags +11",
        "op Canvas/Room/MovesKelo.Item1use1kelo",
        "hide Canvas/Inventory/Slot1/Waku1",
        "se 4",
        "pos Canvas/PanelRooms -237500 0 0",
        "flags -11 +21 +121",
        "hide Canvas/Inventory/Slot1/Item1",
        "op Canvas/Room/MovesKelo.Idou27kelo",
        "pos Canvas/PanelRooms -242500 0 0",
        "se 26",
    };
    std::vector<std::string> events = eventsFrom(trace, expected.front());
    // Cuts off events after the expected ones. The min matters: a trace that is too short stays
    // short instead of being padded with empty strings.
    events.resize(std::min(events.size(), expected.size()));
    EXPECT_EQ(events, expected) << trace;
}

}  // namespace
