#pragma once

#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace testing_support {

// kelo itself, run with these arguments.
ProgramResult runKelo(const std::string& args);

// A room of a few views around a hub (view 1): item 9 and item 8 to take,
// item 8 to apply to item 9 in item 9's close-up, and lock 4 (which needs
// that) opening onto view 49 with the first ending. The second ending lies on
// view 200. Planted faults: a hotspot on the hub that places item 8 for good
// (Item8use2kelo, whose view 142 has no way to take it back), and no way to view 200.
struct Fixture {
    bool placeForGood = true;
    bool wayToView200 = false;

    std::string room() const;

    // The room and the two ending scenes, in a folder of their own.
    void writeTo(const testing_support::TempDir& dir) const {
        dir.write("keloroom1.json", room());
        for (const char* ending : {"keloending1.json", "keloending2.json"}) dir.write(ending, R"({"objects": []})");
    }
};

}  // namespace testing_support
