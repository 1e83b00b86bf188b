/*
 * Writes a world's differences from its starting moment as a flat list of 32-bit words and puts
 * such a list back. The constructor numbers the living objects depth first and keeps their
 * baselines; capture() compares the world with these, and restore() applies a state by those same
 * numbers. The two share current_, the state last captured or restored, which lets restore() skip
 * what already agrees. The world's structure revision tells when cached pointers are stale, and
 * its change log lets a capture reread only the objects named there.
 */
#include "engine/snapshot.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace {

// Adding 0 turns -0 into 0, so that a view reached by a go-to (x = -0) is
// the same state as the scene's own x = 0.
// (memcpy rather than std::bit_cast, which the browser build's library lacks.)
std::int32_t bitsOf(float v) {
    v += 0.0f;
    std::int32_t w;
    std::memcpy(&w, &v, sizeof w);
    return w;
}
float floatOf(std::int32_t w) {
    float v;
    std::memcpy(&v, &w, sizeof v);
    return v;
}

// A parent comes before its children, and a dead object is left out with its whole subtree. Roots
// A (with children B and C) and D are numbered A 0, B 1, C 2, D 3.
void collect(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.alive()) return;
    out.push_back(&o);
    for (auto& c : o.children()) collect(*c, out);
}

std::size_t liveRoots(const World& world) {
    return static_cast<std::size_t>(
        std::count_if(world.roots().begin(), world.roots().end(), [](auto& r) { return r->alive(); }));
}

// The numbers either list names (by `number`), once each and ascending as
// states hold them, into `out`; every number below `n` when what the world
// holds is not known.
template <class A, class B, class Number>
void touched(const A& a, const B& b, Number number, bool known, std::size_t n, std::vector<std::int32_t>& out) {
    out.clear();
    if (!known) {
        out.resize(n);
        std::iota(out.begin(), out.end(), 0);
        return;
    }
    // Both lists must be ascending. A number found in both moves both iterators on, so 1, 4 and 4,
    // 7 give 1, 4, 7.
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() || j != b.end()) {
        bool fromA = j == b.end() || (i != a.end() && number(*i) <= number(*j));
        std::int32_t next = fromA ? number(*i) : number(*j);
        out.push_back(next);
        if (i != a.end() && number(*i) == next) ++i;
        if (j != b.end() && number(*j) == next) ++j;
    }
}

std::int32_t itself(std::int32_t number) { return number; }
template <class Entry>
std::int32_t firstOf(const Entry& entry) {
    return entry.first;
}

// The entry for a number in a list ascending by number, or null.
template <class Entry>
const Entry* find(const std::vector<Entry>& entries, std::int32_t key) {
    auto it =
        std::lower_bound(entries.begin(), entries.end(), key, [](auto& e, std::int32_t k) { return e.first < k; });
    return it == entries.end() || it->first != key ? nullptr : &*it;
}

}  // namespace

WorldStates::WorldStates(World& world) : world_(&world) {
    std::vector<GameObject*> all;
    list(world, all);
    for (GameObject* o : all) {
        objects_.push_back(
            {o, o->name(), o->activeSelf(), o->localPosition(), o->children().size(), o->components().size()});
        for (auto& c : o->components()) {
            StateWords words;
            c->saveState(words);
            // A component that writes no words at this moment is not tracked afterwards, so one
            // with state to keep must write at least one word even at its start.
            if (!words.empty()) kept_.push_back({c.get(), std::move(words)});
        }
    }
    roots_ = liveRoots(world);
    // Besides filling current_, this first capture claims the change log, so that the next one can
    // already use it.
    current_ = capture();
}

void WorldStates::list(World& world, std::vector<GameObject*>& out) const {
    for (auto& r : world.roots()) collect(*r, out);
}

// Destroyed objects and components leave a null in their slot instead of being removed, so that
// live_ and liveKept_ keep the numbering of objects_ and kept_.
void WorldStates::follow() {
    if (followed_ == world_->structureRevision()) return;
    live_.clear();
    numbers_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const Tracked& t = objects_[i];
        live_.push_back({t.object.get(), t.position, t.active});
        if (live_.back().object) numbers_.emplace(live_.back().object, static_cast<std::int32_t>(i));
    }
    liveKept_.clear();
    for (const Kept& k : kept_) liveKept_.push_back(k.component.get());
    followed_ = world_->structureRevision();
}

// The words are three counted sections: flipped objects, moved objects, kept components. If only
// object 2 has moved, to (1, 0, 0), the state is 0, 1, 2, 1065353216, 0, 0, 0, where the long
// number is the bit pattern of 1.0f.
StateWords WorldStates::capture() {
    follow();
    StateWords out;
    if (!objectsFromLog(out)) objectsFromWorld(out);
    std::size_t kept = out.size();
    // The count of kept entries is not known yet, so a 0 holds its place and is raised through its
    // index; a pointer to it would dangle when the vector grows.
    out.push_back(0);
    for (std::size_t j = 0; j < kept_.size(); ++j) {
        Component* c = liveKept_[j];
        if (!c) continue;
        scratch_.clear();
        c->saveState(scratch_);
        // What equals the baseline is left out, which keeps equal moments equal word for word.
        if (scratch_ == kept_[j].baseline) continue;
        out.push_back(static_cast<std::int32_t>(j));
        out.push_back(static_cast<std::int32_t>(scratch_.size()));
        out.insert(out.end(), scratch_.begin(), scratch_.end());
        ++out[kept];
    }
    current_ = out;
    currentKnown_ = true;
    // From here on the log has to cover only what changes after this capture. A tracker that is
    // not yet the log's reader has just walked every object and asks for the log now.
    if (world_->changeLogReader() == this) world_->emptyChangeLog();
    else world_->keepChangeLog(this);
    capturedAt_ = world_->structureRevision();
    return out;
}

// Since the last capture the objects kept their places but for those the log
// names (a restore in between moved only objects that it logged, onto the
// state it was given), so only those are read again.
bool WorldStates::objectsFromLog(StateWords& out) {
    // The log is enough only if it is kept for this tracker, is not full, no object joined or left
    // since the last capture, and current_ is known to build upon. Otherwise capture() reads every
    // object.
    if (world_->changeLogReader() != this || world_->changeLogFull() || capturedAt_ != world_->structureRevision() ||
        !currentKnown_)
        return false;
    changed_.clear();
    for (const GameObject* o : world_->changeLog())
        if (auto it = numbers_.find(o); it != numbers_.end()) changed_.push_back(it->second);
    // An object may be logged more than once, and both the binary search and the merges below need
    // ascending numbers without repeats.
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    auto unchanged = [&](std::int32_t i) { return !std::binary_search(changed_.begin(), changed_.end(), i); };
    flipped_.clear();
    placed_.clear();
    // Entries of objects that were not logged are carried over from the last state. Logged ones
    // are dropped here and compared afresh below, so an object that is back at its start vanishes
    // from the state.
    std::size_t at = 0;
    for (std::int32_t n = current_[at++]; n > 0; --n, ++at)
        if (unchanged(current_[at])) flipped_.push_back(current_[at]);
    // A moved entry is four words long: the number, then x, y and z.
    for (std::int32_t n = current_[at++]; n > 0; --n, at += 4)
        if (unchanged(current_[at]))
            placed_.push_back({current_[at], current_[at + 1], current_[at + 2], current_[at + 3]});
    // Up to these sizes the lists hold carried entries, after them fresh ones. Each part is
    // ascending, so a merge suffices: carried 1, 6 and fresh 3 become 1, 3, 6.
    std::size_t flippedBefore = flipped_.size(), placedBefore = placed_.size();
    for (std::int32_t i : changed_) {
        const Live& t = live_[static_cast<std::size_t>(i)];
        if (!t.object) continue;
        if (t.object->activeSelf() != t.active) flipped_.push_back(i);
        if (Vec3 p = t.object->localPosition(); !(p == t.position))
            placed_.push_back({i, bitsOf(p.x), bitsOf(p.y), bitsOf(p.z)});
    }
    auto from = [](auto& v, std::size_t n) { return v.begin() + static_cast<std::ptrdiff_t>(n); };
    std::inplace_merge(flipped_.begin(), from(flipped_, flippedBefore), flipped_.end());
    std::inplace_merge(placed_.begin(), from(placed_, placedBefore), placed_.end());
    addObjects(out);
    return true;
}

// One pass over the objects finds both the flipped and the moved ones.
void WorldStates::objectsFromWorld(StateWords& out) {
    flipped_.clear();
    placed_.clear();
    for (std::size_t i = 0; i < live_.size(); ++i) {
        const Live& t = live_[i];
        const GameObject* o = t.object;
        if (!o) continue;
        auto number = static_cast<std::int32_t>(i);
        if (o->activeSelf() != t.active) flipped_.push_back(number);
        if (Vec3 p = o->localPosition(); !(p == t.position))
            placed_.push_back({number, bitsOf(p.x), bitsOf(p.y), bitsOf(p.z)});
    }
    addObjects(out);
}

// Both ways of capturing end here, so they produce the same layout.
void WorldStates::addObjects(StateWords& out) {
    out.push_back(static_cast<std::int32_t>(flipped_.size()));
    out.insert(out.end(), flipped_.begin(), flipped_.end());
    out.push_back(static_cast<std::int32_t>(placed_.size()));
    for (const Placed& p : placed_) out.insert(out.end(), {p.number, p.x, p.y, p.z});
}

WorldStates::Decoded WorldStates::decode(std::span<const std::int32_t> state) {
    Decoded d;
    decode(state, d);
    return d;
}

// The kept entries are views into `state`, not copies, so its words must outlive `d`. Nothing
// checks the counts against the length: `state` has to be in the layout that capture() and
// encode() write.
void WorldStates::decode(std::span<const std::int32_t> state, Decoded& d) {
    d.inactive.clear();
    d.moved.clear();
    d.kept.clear();
    std::size_t at = 0;
    auto next = [&] { return state[at++]; };
    for (std::int32_t n = next(); n > 0; --n) d.inactive.push_back(next());
    for (std::int32_t n = next(); n > 0; --n) {
        std::int32_t i = next();
        // Declarators are evaluated from left to right, so x, y and z take their words in order;
        // as arguments of a function call the three reads would have no fixed order.
        float x = floatOf(next()), y = floatOf(next()), z = floatOf(next());
        d.moved.push_back({i, {x, y, z}});
    }
    for (std::int32_t n = next(); n > 0; --n) {
        std::int32_t j = next();
        auto size = static_cast<std::size_t>(next());
        d.kept.emplace_back(j, state.subspan(at, size));
        at += size;
    }
}

void WorldStates::restore(std::span<const std::int32_t> state) {
    Decoded& want = want_;
    Decoded& had = had_;
    decode(state, want);
    // had.kept views the words of current_, so current_ may be overwritten only after the passes
    // below. When the current state is unknown, `had` is empty and touched() lists every number
    // instead.
    decode(currentKnown_ ? std::span<const std::int32_t>(current_) : std::span<const std::int32_t>(kNothing), had);
    // Kept state first, so that whatever becomes active finds the flags it reads.
    touched(had.kept, want.kept, firstOf<Decoded::KeptEntry>, currentKnown_, kept_.size(), touched_);
    for (std::int32_t j : touched_) {
        const Kept& k = kept_[static_cast<std::size_t>(j)];
        auto* entry = find(want.kept, j);
        auto* before = currentKnown_ ? find(had.kept, j) : nullptr;
        if (entry && before &&
            std::equal(entry->second.begin(), entry->second.end(), before->second.begin(), before->second.end()))
            continue;
        // The reference is asked here, not liveKept_, because restoring an earlier component may
        // have destroyed this one. Without an entry in the wanted state the component gets its
        // baseline back.
        if (Component* c = k.component.get())
            c->restoreState(entry ? entry->second : std::span<const std::int32_t>(k.baseline));
    }
    touched(had.inactive, want.inactive, itself, currentKnown_, objects_.size(), touched_);
    for (std::int32_t i : touched_) {
        const Tracked& t = objects_[static_cast<std::size_t>(i)];
        bool flipped = std::binary_search(want.inactive.begin(), want.inactive.end(), i);
        // A flip is relative to the start: an object that began inactive and is listed as flipped
        // becomes active, and one that began active becomes inactive.
        if (GameObject* o = liveObject(static_cast<std::size_t>(i))) o->setActive(t.active != flipped);
    }
    // Places come after the flags, so that if a change of flag moves one of these objects, it
    // still ends where the state wants it.
    touched(had.moved, want.moved, firstOf<Decoded::MovedEntry>, currentKnown_, objects_.size(), touched_);
    for (std::int32_t i : touched_) {
        const Tracked& t = objects_[static_cast<std::size_t>(i)];
        auto* entry = find(want.moved, i);
        Vec3 p = entry ? entry->second : t.position;
        if (GameObject* o = liveObject(static_cast<std::size_t>(i)); o && !(o->localPosition() == p))
            o->setLocalPosition(p);
    }
    // The change log is not emptied here, so the next capture rereads what this restore moved and
    // carries the rest over from these words.
    current_.assign(state.begin(), state.end());
    currentKnown_ = true;
}

bool WorldStates::intact() {
    // Nothing joined or left the world since it was last found intact.
    if (intactAt_ == world_->structureRevision()) return true;
    // Only success is remembered; after a failure the next call walks the objects again.
    if (!structureAsAtStart()) return false;
    intactAt_ = world_->structureRevision();
    return true;
}

// Counts are enough to notice newcomers: with every tracked object still alive, an added child,
// component or root makes one of the totals differ.
bool WorldStates::structureAsAtStart() const {
    for (const Tracked& t : objects_) {
        GameObject* o = t.object.get();
        if (!o || o->children().size() != t.children || o->components().size() != t.components) return false;
    }
    for (const Kept& k : kept_)
        if (!k.component) return false;
    return liveRoots(*world_) == roots_;
}

// Everything is compared before anything is assigned, so a false result leaves the tracker on its
// old world. The baselines are not read anew, which lets states captured in the old world keep
// their meaning.
bool WorldStates::rebind(World& world) {
    std::vector<GameObject*> all;
    list(world, all);
    if (all.size() != objects_.size()) return false;
    std::vector<Component*> keeping;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Tracked& t = objects_[i];
        GameObject* o = all[i];
        if (o->name() != t.name) return false;
        if (o->children().size() != t.children || o->components().size() != t.components) return false;
        for (auto& c : o->components()) {
            StateWords words;
            c->saveState(words);
            if (!words.empty()) keeping.push_back(c.get());
        }
    }
    if (keeping.size() != kept_.size()) return false;
    for (std::size_t i = 0; i < all.size(); ++i) objects_[i].object = all[i];
    for (std::size_t j = 0; j < kept_.size(); ++j) kept_[j].component = keeping[j];
    world_ = &world;
    roots_ = liveRoots(world);
    currentKnown_ = false;
    // Revisions noted in the old world could equal one of the new world's, so they are reset to
    // force fresh readings.
    followed_ = intactAt_ = capturedAt_ = UINT64_MAX;
    return true;
}

std::size_t WorldStates::indexOf(const GameObject& object) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].object.get() == &object) return i;
    return objects_.size();
}

// An object the state does not name is at its starting place. `index` must be below objectCount(),
// so the result of indexOf() needs checking first.
Vec3 WorldStates::positionIn(std::span<const std::int32_t> state, std::size_t index) const {
    // Binding the loop to a member of the temporary keeps the whole decoded state alive until the
    // loop ends.
    for (auto& [i, p] : decode(state).moved)
        if (static_cast<std::size_t>(i) == index) return p;
    return objects_[index].position;
}

// Writes the layout that capture() does. The lists must be ascending, because states are searched
// by halving.
StateWords WorldStates::encode(const Decoded& d) {
    StateWords out{static_cast<std::int32_t>(d.inactive.size())};
    out.insert(out.end(), d.inactive.begin(), d.inactive.end());
    out.push_back(static_cast<std::int32_t>(d.moved.size()));
    for (auto& [i, p] : d.moved) out.insert(out.end(), {i, bitsOf(p.x), bitsOf(p.y), bitsOf(p.z)});
    out.push_back(static_cast<std::int32_t>(d.kept.size()));
    for (auto& [j, words] : d.kept) {
        out.insert(out.end(), {j, static_cast<std::int32_t>(words.size())});
        out.insert(out.end(), words.begin(), words.end());
    }
    return out;
}

// Leaving out an entry is what puts something back to its start, and erasing keeps the remaining
// entries in order.
StateWords WorldStates::without(std::span<const std::int32_t> state, std::span<const std::size_t> places,
                                std::span<const Component* const> components) const {
    Decoded d = decode(state);
    std::erase_if(d.moved, [&](auto& m) {
        return std::find(places.begin(), places.end(), static_cast<std::size_t>(m.first)) != places.end();
    });
    std::erase_if(d.kept, [&](auto& k) {
        const Component* c = kept_[static_cast<std::size_t>(k.first)].component.get();
        return std::find(components.begin(), components.end(), c) != components.end();
    });
    return encode(d);
}

bool WorldStates::activeIn(std::span<const std::int32_t> state, std::size_t index) const {
    auto flipped = decode(state).inactive;
    auto number = static_cast<std::int32_t>(index);
    return objects_[index].active != std::binary_search(flipped.begin(), flipped.end(), number);
}

// A tracked component missing from the state is at its baseline, so that is returned; only an
// untracked one gives an empty result.
StateWords WorldStates::keptIn(std::span<const std::int32_t> state, const Component& component) const {
    for (std::size_t j = 0; j < kept_.size(); ++j) {
        if (kept_[j].component.get() != &component) continue;
        for (auto& [k, words] : decode(state).kept)
            if (static_cast<std::size_t>(k) == j) return StateWords(words.begin(), words.end());
        return kept_[j].baseline;
    }
    return {};
}

// A state holds no delayed calls, routines or slides, so one captured while any are pending would
// lose them.
bool atRest(World& world) {
    return world.scheduler().pendingCount() == 0 && world.scheduler().routineCount() == 0 && world.tweens().idle();
}

}  // namespace engine
