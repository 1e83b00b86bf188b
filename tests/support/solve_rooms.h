#pragma once

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace testing_support {

// kelo itself, run with these arguments.
ProgramResult runKelo(const std::string& args);

// The room and the two ending scenes, in a folder of their own.
void writeRoom(const TempDir& dir, const std::string& room);

// A room of a few views around a hub (view 1): item 9 and item 8 to take,
// item 8 to apply to item 9 in item 9's close-up, and lock 4 (which needs
// that) opening onto view 49 with the first ending. The second ending lies on
// view 200. Planted faults: a hotspot on the hub that places item 8 for good
// (Item8use2kelo, whose view 142 has no way to take it back), and no way to view 200.
struct Fixture {
    bool placeForGood = true;
    bool wayToView200 = false;

    std::string room() const;

    void writeTo(const TempDir& dir) const { writeRoom(dir, room()); }
};

// A small room that is fair: from the hub (view 1) the fuse board opens on
// view 43 while its switch is down and on view 44 once it is up, where the
// first ending is; view 200 holds the second, reached from the hub or, with
// `farFromHub` false, only from view 44. The hint window's stages are
// `doneFlags` (114 is the switch). Each option plants one fault: a door on
// the hub that opens only once the switch is up, drawn the same before; a
// lever on the hub that sets a flag and changes nothing on screen; item 8,
// to place on view 142 and take back from there. `unseen` lists flags no
// picture is meant to show.
struct FairRoom {
    bool farFromHub = true;
    bool unmarkedDoor = false;
    bool silentLever = false;
    bool placeAndTakeBack = false;
    std::vector<int> doneFlags = {114, -1};
    std::vector<int> unseen = {};

    std::string room() const;
    void writeTo(const TempDir& dir) const { writeRoom(dir, room()); }
};

}  // namespace testing_support
