#pragma once

#include <vector>

#include "engine/world.h"

namespace app {

// The state --flags and --view open the room in: a new game with the
// first-run windows closed, these flags set and this view on screen.
struct RoomState {
    std::vector<int> flags;
    int view = 1;
};

inline constexpr const char* kRoomScene = "keloroom1";

// Loads the room scene into `world` in `state`, before its first frame.
// Throws std::runtime_error when the scene lacks the flag store or the strip
// of views.
void openRoom(engine::World& world, const RoomState& state);

}  // namespace app
