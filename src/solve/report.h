#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace solve {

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

}  // namespace solve
