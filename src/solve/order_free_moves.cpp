#include "solve/order_free_moves.h"

#include <algorithm>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/operation.h"
#include "engine/snapshot.h"
#include "engine/ui/button.h"
#include "game/boxanswer/dial_lock.h"
#include "game/flags.h"
#include "game/item/move_about_items_kelo.h"
#include "game/move/kelo_amime1.h"
#include "game/views.h"

namespace solve {

namespace {

bool isSelection(int flag) {
    return flag >= game::flag::selected(1) && flag <= game::flag::selected(game::flag::kItems);
}

// A place is a view, by its number, or a close-up, by -1 - its k; 0 is neither.
int roomPlace(float stripX) { return game::views::viewAt(stripX); }
int closeUpPlace(float stripX) { return -1 - game::views::itemViewAt(stripX); }
int closeUpPlace(int item, int closeUp) { return closeUpPlace(game::views::itemViewX(item, closeUp)); }

// The place that shows a button: a strip shows its child at -x when it stands at x.
int placeOf(const engine::GameObject& button, const engine::GameObject& roomStrip,
            const engine::GameObject& itemStrip) {
    for (const engine::GameObject* o = &button; o && o->parent(); o = o->parent()) {
        if (o->parent() == &roomStrip) return roomPlace(-o->localPosition().x);
        if (o->parent() == &itemStrip) return closeUpPlace(-o->localPosition().x);
    }
    return 0;
}

// The place a go-to of a view (STAGEnnn) or a close-up (ITEMa_b) goes to; 0 for another operation.
int goToOf(const std::string& operation) {
    using game::views::Strip;
    if (auto x = game::views::goToX(Strip::Rooms, operation)) return roomPlace(*x);
    if (auto x = game::views::goToX(Strip::Items, operation)) return closeUpPlace(*x);
    return 0;
}

bool isWayBack(const std::string& name) {
    return name == "Back" || name == "Left" || name == "Right" || name == "Close";
}

bool has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Which way a row tests `flag`: 1 set, -1 clear, 0 not at all.
int testOf(const game::HandlerRow& row, int flag) {
    if (has(row.set, flag)) return 1;
    if (has(row.clear, flag)) return -1;
    return 0;
}

// A row that needs item k selected also needs it held: its slot takes a tap only then.
game::HandlerRow withHeld(game::HandlerRow row) {
    for (int k = 1; k <= game::flag::kItems; ++k)
        if (testOf(row, game::flag::selected(k)) == 1) {
            row.set.push_back(game::flag::obtained(k));
            row.clear.push_back(game::flag::outOfInventory(k));
        }
    return row;
}

}  // namespace

int OrderFreeMoves::actorOf(const std::string& name, std::vector<game::HandlerRow> rows) {
    auto [it, added] = actorNumbers_.emplace(name, static_cast<int>(actors_.size()));
    if (!added) return it->second;
    for (auto& row : rows) row = withHeld(std::move(row));
    actors_.push_back({name, std::move(rows)});
    return it->second;
}

// The actor one binding of button `object` calls; kNoActor for a go-to, whose place it notes.
int OrderFreeMoves::actorOf(const engine::Binding& b, std::size_t object, const std::vector<game::DialPuzzle*>& locks) {
    const engine::Component* target = b.target.get();
    if (!target || !b.operation) return kNoActor;
    const std::string& op = b.operation->name;
    const std::string& type = target->type().name;
    auto lock = std::find_if(locks.begin(), locks.end(),
                             [&](game::DialPuzzle* l) { return dynamic_cast<const engine::Component*>(l) == target; });
    if (lock != locks.end()) {
        // Its dials and its answer are the lock's own.
        std::vector<int> on;
        if (int flag = (*lock)->successFlag(); flag != game::kNoFlag) on.push_back(flag);
        // An opening goes on to the view of the lock's own go-to, the one it does not let buttons call.
        std::vector<int> views;
        for (const engine::OperationInfo& own : target->type().operations)
            if (int place = goToOf(own.name); !own.bindable && place > 0) views.push_back(place);
        int actor = actorOf("lock " + std::to_string(lock - locks.begin() + 1),
                            {{(*lock)->requiredFlags(), {}, on, {}, views, {}, true}});
        actors_[static_cast<std::size_t>(actor)].elsewhere = views.size() != 1;
        return actor;
    }
    if (int place = goToOf(op)) {
        goesTo_[object] = place;
        return kNoActor;
    }
    if (op == "ITEM_CLOSE") return kNoActor;  // the close-up's close
    int item = 0;
    if (const auto* rows = type == "MovesKelo" ? game::handlerRows(op) : nullptr)
        return actorOf(type + "." + op, *rows);
    if (type == "MoveAboutItemsKelo" && std::sscanf(op.c_str(), "OpenItem%d", &item) == 1)
        return actorOf(type + "." + op, game::openItemRows(item));
    if (type == "KeloAmime1" && op == "Anime1") return actorOf(type + "." + op, {game::KeloAmime1::sequenceRow()});
    return kUnknown;
}

OrderFreeMoves::OrderFreeMoves(const engine::WorldStates& states, const engine::GameObject& roomStrip,
                               const engine::GameObject& itemStrip, const std::vector<game::DialPuzzle*>& locks) {
    std::size_t objects = states.objectCount();
    buttonActor_.assign(objects, kNoActor);
    calls_.assign(objects, {});
    goesTo_.assign(objects, 0);
    wayBack_.assign(objects, false);
    for (std::size_t i = 0; i < objects; ++i) {
        engine::GameObject* object = states.object(i);
        auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // A button that calls two actors, or one these rows do not describe, is no actor's.
        int actor = kNoActor;
        for (const engine::Binding& b : button->onClick) {
            int a = actorOf(b, i, locks);
            if (a != kNoActor) actor = (actor == kNoActor || actor == a) ? a : kUnknown;
            if (b.target && b.operation)
                calls_[i] += b.target->type().name + "." + engine::describeCall(*b.operation, b.arg) + ";";
        }
        buttonActor_[i] = actor;
        wayBack_[i] = actor == kNoActor && isWayBack(object->name());
        placeButtons_[placeOf(*object, roomStrip, itemStrip)].push_back(static_cast<std::int32_t>(i));
    }

    setters_.assign(game::keloFlagManager::kCount, {});
    clearers_.assign(game::keloFlagManager::kCount, {});
    for (std::size_t a = 0; a < actors_.size(); ++a)
        for (const game::HandlerRow& row : actors_[a].rows) {
            for (int f : row.on) setters_[static_cast<std::size_t>(f)].push_back(static_cast<int>(a));
            for (int f : row.off) clearers_[static_cast<std::size_t>(f)].push_back(static_cast<int>(a));
        }
    // The windows, the slots and the settings change flags of their own, outside the rows.
    for (int f = 0; f < game::keloFlagManager::kCount; ++f)
        if (isSelection(f) || f >= game::flag::kStoryClosed) {
            setters_[static_cast<std::size_t>(f)].push_back(kElsewhere);
            clearers_[static_cast<std::size_t>(f)].push_back(kElsewhere);
        }
}

const std::vector<std::int32_t>& OrderFreeMoves::buttonsOn(int place) const {
    static const std::vector<std::int32_t> none;
    auto it = placeButtons_.find(place);
    return it == placeButtons_.end() ? none : it->second;
}

// A place that `reader` leads to only while the group's moves are not made
// holds nothing the player loses with it: the group's moves, ways back, the
// reader again, and buttons that do the same as one on a place it leads to after.
// A button there of another actor is harmless too when all that actor's
// rows are (it changes no flag and leads only where nothing is lost).
bool OrderFreeMoves::nothingLost(int place, const Group& group, int reader, const std::vector<int>& after,
                                 std::set<int>& seen) const {
    if (!seen.insert(place).second) return true;
    return std::all_of(buttonsOn(place).begin(), buttonsOn(place).end(), [&](std::int32_t b) {
        auto i = static_cast<std::size_t>(b);
        int actor = buttonActor_[i];
        if (group.count(actor) || actor == reader || wayBack_[i]) return true;
        bool twin = std::any_of(after.begin(), after.end(), [&](int p) {
            return std::any_of(buttonsOn(p).begin(), buttonsOn(p).end(),
                               [&](std::int32_t t) { return calls_[static_cast<std::size_t>(t)] == calls_[i]; });
        });
        if (twin) return true;
        if (actor == kNoActor && goesTo_[i] != 0) return nothingLost(goesTo_[i], group, reader, after, seen);
        if (actor < 0) return false;
        const auto& rows = actors_[static_cast<std::size_t>(actor)].rows;
        return std::all_of(rows.begin(), rows.end(),
                           [&](const game::HandlerRow& row) { return harmless(row, group, actor, {}, seen); });
    });
}

// A row of `reader` taken only while the group's moves are not made yet: it
// must change no flag and go only where nothing is lost with it.
bool OrderFreeMoves::harmless(const game::HandlerRow& row, const Group& group, int reader,
                              const std::vector<int>& after, std::set<int>& seen) const {
    if (actors_[static_cast<std::size_t>(reader)].elsewhere) return false;
    if (!row.acts) return true;
    if (!row.on.empty() || !row.off.empty()) return false;
    for (int v : row.views)
        if (!nothingLost(v, group, reader, after, seen)) return false;
    for (auto [item, closeUp] : row.closeUps)
        if (!nothingLost(closeUpPlace(item, closeUp), group, reader, after, seen)) return false;
    return true;
}

// A row that cannot hold before one of the group's moves is made: it needs a
// flag otherwise than it is, and only the group changes that flag.
bool OrderFreeMoves::waitsFor(const game::HandlerRow& row, const Group& group, const std::vector<bool>& flags) const {
    auto onlyGroup = [&](const std::vector<int>& actors) {
        return std::all_of(actors.begin(), actors.end(), [&](int a) { return group.count(a) > 0; });
    };
    for (int f : row.set)
        if (!flags[static_cast<std::size_t>(f)] && onlyGroup(setters_[static_cast<std::size_t>(f)])) return true;
    for (int f : row.clear)
        if (flags[static_cast<std::size_t>(f)] && onlyGroup(clearers_[static_cast<std::size_t>(f)])) return true;
    return false;
}

// A row that sets only flags already set, and clears only flags already
// clear, which only the group could change: before the group moves it does nothing.
bool OrderFreeMoves::spent(const game::HandlerRow& row, const Group& group, const std::vector<bool>& flags) const {
    // Whether a row of an actor outside the group, free to be taken before it, undoes flag f's value.
    auto undone = [&](int f, bool clears) {
        for (std::size_t a = 0; a < actors_.size(); ++a) {
            if (group.count(static_cast<int>(a))) continue;
            for (const game::HandlerRow& other : actors_[a].rows) {
                const auto& writes = clears ? other.off : other.on;
                if (has(writes, f) && !waitsFor(other, group, flags)) return true;
            }
        }
        return false;
    };
    for (int f : row.on)
        if (!flags[static_cast<std::size_t>(f)] || has(clearers_[static_cast<std::size_t>(f)], kElsewhere) ||
            undone(f, true))
            return false;
    for (int f : row.off)
        if (flags[static_cast<std::size_t>(f)] || has(setters_[static_cast<std::size_t>(f)], kElsewhere) ||
            undone(f, false))
            return false;
    return true;
}

int OrderFreeMoves::actorOf(std::int32_t button) const { return buttonActor_[static_cast<std::size_t>(button)]; }

bool OrderFreeMoves::progresses(const std::vector<bool>& from, const std::vector<bool>& to) const {
    for (std::size_t f = 0; f < from.size(); ++f)
        if (!from[f] && to[f] && clearers_[f].empty()) return true;
    return false;
}

std::optional<std::set<int>> OrderFreeMoves::conflicts(const Group& group, const std::vector<bool>& flags,
                                                       const std::vector<int>& changed,
                                                       const std::vector<int>& read) const {
    std::set<int> out;
    for (int f : changed) {
        if (isSelection(f)) continue;
        const auto& writers = setters_[static_cast<std::size_t>(f)];
        const auto& erasers = clearers_[static_cast<std::size_t>(f)];
        if (has(writers, kElsewhere) || has(erasers, kElsewhere)) return std::nullopt;
    }
    for (int f : read)
        if (!isSelection(f) && !has(changed, f) &&
            has((flags[static_cast<std::size_t>(f)] ? clearers_ : setters_)[static_cast<std::size_t>(f)], kElsewhere))
            return std::nullopt;
    for (std::size_t r = 0; r < actors_.size(); ++r) {
        int reader = static_cast<int>(r);
        if (group.count(reader)) continue;
        for (const game::HandlerRow& row : actors_[r].rows) {
            if (waitsFor(row, group, flags)) continue;
            // It changes what the group changes, or what the group's moves and
            // ways read; unless it changes nothing, and only the group could
            // make it change something.
            if (spent(row, group, flags)) continue;
            bool clash = false;
            for (int f : row.on)
                clash = clash || has(changed, f) || (has(read, f) && !flags[static_cast<std::size_t>(f)]);
            for (int f : row.off)
                clash = clash || has(changed, f) || (has(read, f) && flags[static_cast<std::size_t>(f)]);
            if (clash) out.insert(reader);
        }
        // It does otherwise once the group's moves are made: a row that holds
        // only before must be harmless, and so must every row that one holding
        // only after hides.
        for (int f : changed) {
            bool before = flags[static_cast<std::size_t>(f)], shadowed = false;
            std::vector<int> after;
            for (const game::HandlerRow& row : actors_[r].rows)
                if (int test = testOf(row, f); test != 0 && (test == 1) != before) {
                    after.insert(after.end(), row.views.begin(), row.views.end());
                    for (auto [item, closeUp] : row.closeUps) after.push_back(closeUpPlace(item, closeUp));
                }
            for (const game::HandlerRow& row : actors_[r].rows) {
                int test = testOf(row, f);
                if (test != 0 && (test == 1) != before) {
                    shadowed = true;
                    continue;
                }
                std::set<int> seen;
                if ((test != 0 || shadowed) && !waitsFor(row, group, flags) &&
                    !harmless(row, group, reader, after, seen))
                    out.insert(reader);
            }
        }
    }
    return out;
}

}  // namespace solve
