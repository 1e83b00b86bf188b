#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "solve/move.h"
#include "solve/report.h"

namespace solve {

// What a tap did, as a player can tell: nothing at all (a sound at most),
// something that is not progress (a window, a selection), or progress (a
// progress flag changed, or the view, the close-up or the scene).
enum class Answer : std::uint8_t { Nothing, Other, Progress };

// A move made from a state, by the state's number.
struct Tap {
    std::uint32_t node = UINT32_MAX;
    Move move;
};

// Who leads into each state: for state v, from[start[v]] .. from[start[v + 1]].
struct Predecessors {
    std::vector<std::uint32_t> start, from;
};

// The hint window's stage table, by stage: a stage is done once any of its
// done flags is set and passed over once any of its lost flags is; the last
// stage has no done flag and shows once every other is done or lost.
struct HintStages {
    std::vector<std::vector<int>> done, lost;
};

// Keeps, while the explorer plays the room, what tells whether the room is
// fair: what each tap answered in every look of the screen, the taps that
// made progress without changing the picture, and the hint's stage in each
// combination of flags. Flags no picture shows on purpose (`unseen`) and the
// selection are not progress, and two states that differ only in them are
// never a hidden difference.
class Fairness {
public:
    Fairness(std::size_t flagCount, const std::vector<int>& unseen, HintStages stages);

    // The number of a combination of flags; `stage` tells the hint's stage when it is new.
    std::uint32_t combination(const std::vector<bool>& flags, const std::function<std::size_t()>& stage);
    std::size_t combinations() const { return combinations_.size(); }
    // The flags a player is meant to see change, where `a` and `b` differ.
    std::vector<int> progressBetween(const std::vector<bool>& a, const std::vector<bool>& b) const;

    // What `tap`, made at `point` in a state of `combination` that looks
    // `look` at `place`, answered; `reads` are the flags it read.
    void answered(const Tap& tap, std::uint32_t combination, std::uint64_t look, int place, engine::Vec2 point,
                  Answer answer, const std::vector<bool>& reads);
    // A tap that changed progress flags: silent when the frame outside the
    // inventory bar stayed as it was, and a step back when the hint's stage
    // came down.
    void progressed(const Tap& tap, int place, const std::vector<bool>& before, const std::vector<bool>& after,
                    bool frameAlike, std::size_t stageAfter);

    // A tap that does something in one state and nothing in another drawn alike.
    struct Difference {
        Tap does, nothing;
        int place;
        engine::Vec2 point;
        std::vector<int> flags;       // the flags the states differ in that the tap read, or all they differ in
        std::vector<int> set, clear;  // of those, set where the tap does something, and clear there
    };
    struct Silent {
        Tap tap;
        int place;
        std::vector<int> set, cleared;
    };
    struct Back {
        Tap tap;
        std::size_t from, to;  // the hint's stage before and after
    };
    // A state whose hint shows a stage done or lost, or one that can no longer be done.
    struct StateFault {
        std::uint32_t node;
        HintFault::Kind kind;
        std::size_t stage;
    };
    std::vector<Difference> differences() const;
    std::vector<Silent> silent() const;
    std::vector<Back> backs() const;
    // After the search, of each state: its combination (UINT32_MAX if not
    // played), its taps from the start, who leads into it, whether an ending
    // can be reached from it and whether a tap there leaves for one, and for
    // one not played, the played state that stands for it (the first of its
    // combination, reached from it by the views' ways back). Stages that can
    // no longer be done, and the last stage shown too early, are looked for
    // only when the search saw every state.
    struct Graph {
        const std::vector<std::uint32_t>& combinationOf;
        const std::vector<std::uint32_t>& dist;
        const Predecessors& into;
        const std::vector<char>& alive;
        const std::vector<char>& leaves;
        const std::vector<std::uint32_t>& standIn;
    };
    std::vector<StateFault> hintStates(const Graph& graph, bool complete) const;

    const std::vector<int>& doneFlags(std::size_t stage) const;

private:
    // The first state where a tap answered each way.
    struct Witness {
        std::uint32_t node = UINT32_MAX, combination = 0;
        std::int32_t button = -1, item = 0;
        bool lock = false;
        Tap tap() const { return {node, {button, lock, item, false}}; }
    };
    struct Witnesses {
        Witness does, nothing;
    };
    bool isSet(std::uint32_t combination, int flag) const;
    bool anySet(std::uint32_t combination, const std::vector<int>& flags) const;
    bool finished(std::uint32_t combination, std::size_t stage) const;
    std::vector<char> canReach(const Graph& graph, const std::vector<std::vector<std::uint32_t>>& stoodFor,
                               std::size_t stage) const;
    void differ(const Witness& does, const Witness& nothing, int place, engine::Vec2 point,
                const std::vector<bool>& reads);

    std::vector<bool> unseen_;
    HintStages hint_;
    std::vector<std::vector<bool>> combinations_;
    std::unordered_map<std::vector<bool>, std::uint32_t> combinationNumbers_;
    std::vector<std::size_t> stages_;                       // by combination: the hint's stage
    std::unordered_map<std::uint64_t, Witnesses> answers_;  // by look, point and selection
    // Each finding once: by place, point and selection; by button and selection; by stages.
    std::map<std::tuple<int, float, float, std::int32_t>, Difference> differences_;
    std::map<std::pair<std::int32_t, std::int32_t>, Silent> silent_;
    std::map<std::pair<std::size_t, std::size_t>, Back> backs_;
};

}  // namespace solve
