#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "solve/report.h"

namespace engine {
class SceneLibrary;
}

namespace solve {

struct SolveSettings {
    std::string room = "keloroom1";
    std::size_t maxStates = 2'000'000;
    // Play every order of moves, as a player may take them, instead of only
    // the orders that can come out otherwise: the routes are then the
    // shortest there are, but in a big room the search does not end.
    bool everyOrder = false;
    // Otherwise, how many states a first search of every order may play for
    // the shortest routes (0 for none); when it ends, its report is the answer.
    std::size_t everyOrderStates = 50'000;
};

// A scene that holds no room to solve; the message is one sentence.
class Unsolvable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the room scene from a new game, in this process and on the engine the
// game runs on, tapping everything a player can tap in every state it reaches.
// Unless `everyOrder` is set, it plays every order of moves first, for
// routes that are the shortest, up to `everyOrderStates`; then, if that
// search did not end, only the orders of moves that can come out otherwise,
// which ends and tells the same of endings and softlocks, with routes of its
// own where the first found none.
// Throws Unsolvable when the scene holds no room to solve.
SolveReport solve(const engine::SceneLibrary& scenes, const SolveSettings& settings);

}  // namespace solve
