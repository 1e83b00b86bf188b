#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/move/moves_kelo.h"

namespace engine {
class GameObject;
class WorldStates;
}  // namespace engine

namespace game {
class DialPuzzle;
}

namespace app {

// Tells which moves of a room may be made as soon as they can be, leaving
// every other order of play out of a search without losing a way through or
// a softlock. Such a move changes flags that only it changes, no other
// handler tests them except to go to a view that holds nothing but the move
// itself and ways back, and what it tested, and what the way to it tested,
// no other handler changes: so no other move does otherwise for it having
// been made first, and it stays there to be made after any other.
//
// It reads the handlers' rows (which flags each tests and changes), as the
// locks' solutions are read, and which buttons lie on which view.
class OrderFreeMoves {
public:
    using Group = std::set<int>;  // actors (handlers, locks, openings of close-ups, the sequence)

    OrderFreeMoves(const engine::WorldStates& states, const engine::GameObject& roomStrip,
                   const engine::GameObject& itemStrip, const std::vector<game::DialPuzzle*>& locks);

    // The actor a button's move is, or a negative number when these rows do not describe it.
    int actorOf(std::int32_t button) const;
    std::string nameOf(int a) const { return a >= 0 ? actors_[static_cast<std::size_t>(a)].name : std::to_string(a); }
    // The actors outside `group` that may do otherwise, or be done otherwise,
    // for the group's moves being made first from `flags`, where those moves
    // change the flags `changed` and they and the ways to them read `read`;
    // none when no actor but one of the rows' could.
    std::optional<Group> conflicts(const Group& group, const std::vector<bool>& flags, const std::vector<int>& changed,
                                   const std::vector<int>& read) const;
    // A move from `from` to `to` sets a flag that nothing clears, so no play comes back to `from`.
    bool progresses(const std::vector<bool>& from, const std::vector<bool>& to) const;

private:
    // A handler, an opening of a lock, an opening of a close-up or the chiming sequence.
    struct Actor {
        std::string name;
        std::vector<game::HandlerRow> rows;
    };
    static constexpr int kNoActor = -1;    // a button that only moves between views
    static constexpr int kUnknown = -2;    // a button whose calls these rows do not describe
    static constexpr int kElsewhere = -3;  // a flag's writer outside the rows: windows, slots, settings

    int actorOf(const std::string& name, std::vector<game::HandlerRow> rows);
    const std::vector<std::int32_t>& buttonsOn(int place) const;
    bool nothingLost(int place, const Group& group, int reader, const std::vector<int>& after, std::set<int>& seen) const;
    bool harmless(const game::HandlerRow& row, const Group& group, int reader, const std::vector<int>& after,
                  std::set<int>& seen) const;
    bool waitsFor(const game::HandlerRow& row, const Group& group, const std::vector<bool>& flags) const;
    bool spent(const game::HandlerRow& row, const Group& group, const std::vector<bool>& flags) const;

    std::vector<Actor> actors_;
    std::map<std::string, int> actorNumbers_;
    std::vector<int> buttonActor_;    // by object number; kNoActor also for objects with no button
    std::vector<bool> wayBack_;       // by object number: a button that only goes back or aside
    std::vector<std::string> calls_;  // by object number: what its button calls
    std::vector<int> goesTo_;         // by object number: the place a button that only moves goes to, or 0
    std::vector<std::vector<int>> setters_, clearers_;       // by flag: the actors that set it, that clear it
    std::map<int, std::vector<std::int32_t>> placeButtons_;  // by place (see placeOf): its buttons
};

}  // namespace app
