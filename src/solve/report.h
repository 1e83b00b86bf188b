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

// A tap that does something (changes a progress flag, the view, the close-up
// or the scene) in one state and nothing in another whose frame is drawn alike.
struct HiddenDifference {
    std::string place;   // "view 135", "close-up ITEM9_1"
    std::string button;  // what the tap reaches where it does something
    engine::Vec2 point;
    int item = 0;  // the item whose slot is tapped just before, or 0
    // The flags the two states differ in that the tap reads (or all they
    // differ in): set where it does something, and clear there.
    std::vector<int> setWhereItDoes, clearWhereItDoes;
    Route does, nothing;  // to each state, ending with the tap
};

// A tap that changes progress flags and nothing of the frame but the inventory bar.
struct SilentProgress {
    std::string place, button;
    int item = 0;
    std::vector<int> set, cleared;
    Route route;  // ending with the tap
};

// A hint window that shows the wrong stage, or a tap that brings an earlier one back.
struct HintFault {
    enum class Kind {
        Finished,  // the stage shown is already done or lost
        Undoable,  // the stage shown can no longer be done on a way to an ending
        Unhinted,  // the last stage shows while steps remain before any ending
        Back,      // a tap brings an earlier stage back
    };
    Kind kind;
    std::size_t stage = 0;       // the stage shown (Back: before the tap)
    std::size_t earlier = 0;     // Back: the stage brought back
    std::vector<int> doneFlags;  // the flags that mark the shown stage done
    std::string button;          // Back: the tap
    Route route;                 // to the state (Back: ending with the tap)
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
    bool complete = true;              // false when --max-states stopped the search
    double seconds = 0;
    std::vector<std::string> notes;  // taps that could not be followed, routes that did not replay

    std::vector<HiddenDifference> hiddenDifferences;
    std::vector<SilentProgress> silentProgress;
    std::vector<HintFault> hintFaults;
    bool hinted = false;  // the room has a hint window to check

    // Every ending reachable and no softlock, in a search that saw every state.
    bool finishable() const;
    // No hidden difference, no silent progress, no hint fault.
    bool fair() const { return hiddenDifferences.empty() && silentProgress.empty() && hintFaults.empty(); }
};

}  // namespace solve
