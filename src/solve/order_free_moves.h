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
struct Binding;
class GameObject;
class WorldStates;
}  // namespace engine

namespace game {
class DialPuzzle;
}

namespace solve {

// Tells which moves of a room may be made before any other, leaving every
// other order of play out of a search without losing a way through or a
// softlock. A group of actors (handlers, locks, the close-up viewer, the
// chiming sequence) may go first when no actor outside it, in any row that
// can hold before the group has moved,
//   - changes a flag the group's moves change, or one they or the ways to
//     them tested;
//   - tests a flag they change, unless the row changes no flag and goes only
//     where nothing is lost: the group's own buttons, ways back, buttons that
//     do the same as one where the row goes once the group has moved.
// Then no move outside the group does otherwise for the group having moved
// first, and the group's moves stay there to be made after any other.
//
// It reads the actors' rows (which flags each tests and changes), as the
// locks' solutions are read, and which buttons lie on which view. It takes
// two things from how the rooms are made: every view has a way back, and the
// pictures that flags switch take no taps.
class OrderFreeMoves {
public:
    using Group = std::set<int>;  // actors (handlers, locks, openings of close-ups, the sequence)

    OrderFreeMoves(const engine::WorldStates& states, const engine::GameObject& roomStrip,
                   const engine::GameObject& itemStrip, const std::vector<game::DialPuzzle*>& locks);

    // The actor a button's move is, or a negative number when these rows do not describe it.
    int actorOf(std::int32_t button) const;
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
        bool elsewhere = false;  // its rows may go to places they do not name
    };
    static constexpr int kNoActor = -1;    // a button that only moves between views
    static constexpr int kUnknown = -2;    // a button whose calls these rows do not describe
    static constexpr int kElsewhere = -3;  // a flag's writer outside the rows: windows, slots, settings

    int actorOf(const std::string& name, std::vector<game::HandlerRow> rows);
    int actorOf(const engine::Binding& binding, std::size_t object, const std::vector<game::DialPuzzle*>& locks);
    const std::vector<std::int32_t>& buttonsOn(int place) const;
    bool nothingLost(int place, const Group& group, int reader, const std::vector<int>& after,
                     std::set<int>& seen) const;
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

}  // namespace solve
