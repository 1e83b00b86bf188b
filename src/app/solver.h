#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class SceneLibrary;
}

namespace app {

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

// One tap of a route: the canvas point, the button it reaches, and the frame
// of the room scene (1/60 s each, the first at 0 s) before which it is made.
struct RouteTap {
    engine::Vec2 point;
    std::string button;
    std::uint64_t frame = 0;
};

// Taps from a new game in the room, and the frame by which what they start has happened.
struct Route {
    std::vector<RouteTap> taps;
    std::uint64_t endFrame = 0;
};

// What `kelo solve` found out about a room scene.
struct SolveReport {
    struct Ending {
        std::string scene;
        bool reachable = false;
        Route route;
        bool shortest = false;  // no route has fewer taps (it was found playing every order of moves)
    };
    // A tap that leads from a state that can still be finished into one that cannot.
    struct WayIn {
        std::string button;                   // the tapped button's object path
        std::vector<std::string> operations;  // what it is bound to, as Type.Operation
        std::size_t states = 0;               // softlocked states first reached through it
        Route route;                          // the shortest way in through it
    };

    std::string room;
    std::vector<Ending> endings;
    std::size_t softlockedStates = 0;
    std::vector<WayIn> waysIn;  // shortest route first

    int viewCount = 0, closeUpCount = 0;
    std::vector<int> viewsReached;
    std::vector<std::string> closeUpsReached;  // ITEMa_b
    std::vector<std::string> closeUpsNotReached;
    std::vector<std::string> handlersRun, handlersNeverRun;  // Type.Operation
    std::vector<std::string> buttonsNeverTappable;
    std::vector<int> flagsNeverSet;  // of the flags the game uses

    std::size_t states = 0;
    std::size_t flagCombinations = 0;  // of the states seen, how many differ in their flags
    bool everyOrder = false;           // the states are those of every order of moves, not of fewer
    bool complete = true;  // false when --max-states stopped the search
    double seconds = 0;
    std::vector<std::string> notes;  // taps that could not be followed, routes that did not replay

    // Every ending reachable and no softlock, in a search that saw every state.
    bool finishable() const;
};

// Plays the room scene from a new game, in this process and on the engine the
// game runs on, tapping everything a player can tap in every state it reaches.
// Unless `everyOrder` is set, it plays every order of moves first, for
// routes that are the shortest, up to `everyOrderStates`; then, if that
// search did not end, only the orders of moves that can come out otherwise,
// which ends and tells the same of endings and softlocks, with routes of its
// own where the first found none.
// Throws UsageError when the scene holds no room to solve.
SolveReport solve(const engine::SceneLibrary& scenes, const SolveSettings& settings);

}  // namespace app
