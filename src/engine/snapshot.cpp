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

void collect(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.alive()) return;
    out.push_back(&o);
    for (auto& c : o.children()) collect(*c, out);
}

std::size_t liveRoots(const World& world) {
    return static_cast<std::size_t>(
        std::count_if(world.roots().begin(), world.roots().end(), [](auto& r) { return r->alive(); }));
}

// The indices either list names, ascending and once each; every index below
// `n` when what the world holds is not known.
std::vector<std::int32_t> touched(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b, bool known,
                                  std::size_t n) {
    if (!known) {
        a.resize(n);
        std::iota(a.begin(), a.end(), 0);
        return a;
    }
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

template <class Entry>
std::vector<std::int32_t> keys(const std::vector<Entry>& entries) {
    std::vector<std::int32_t> out;
    for (auto& e : entries) out.push_back(e.first);
    return out;
}

template <class Entry>
const Entry* find(const std::vector<Entry>& entries, std::int32_t key) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == key; });
    return it == entries.end() ? nullptr : &*it;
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
            if (!words.empty()) kept_.push_back({c.get(), std::move(words)});
        }
    }
    roots_ = liveRoots(world);
    current_ = capture();
}

void WorldStates::list(World& world, std::vector<GameObject*>& out) const {
    for (auto& r : world.roots()) collect(*r, out);
}

void WorldStates::follow() {
    if (followed_ == world_->structureRevision()) return;
    live_.clear();
    for (const Tracked& t : objects_) live_.push_back({t.object.get(), t.position, t.active});
    liveKept_.clear();
    for (const Kept& k : kept_) liveKept_.push_back(k.component.get());
    followed_ = world_->structureRevision();
}

// One pass over the objects finds both the flipped and the moved ones.
StateWords WorldStates::capture() {
    follow();
    StateWords out{0};
    moved_.clear();
    std::int32_t moved = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        const Live& t = live_[i];
        const GameObject* o = t.object;
        if (!o) continue;
        auto number = static_cast<std::int32_t>(i);
        if (o->activeSelf() != t.active) {
            out.push_back(number);
            ++out[0];
        }
        if (Vec3 p = o->localPosition(); !(p == t.position)) {
            moved_.insert(moved_.end(), {number, bitsOf(p.x), bitsOf(p.y), bitsOf(p.z)});
            ++moved;
        }
    }
    out.push_back(moved);
    out.insert(out.end(), moved_.begin(), moved_.end());
    std::size_t kept = out.size();
    out.push_back(0);
    for (std::size_t j = 0; j < kept_.size(); ++j) {
        Component* c = liveKept_[j];
        if (!c) continue;
        scratch_.clear();
        c->saveState(scratch_);
        if (scratch_ == kept_[j].baseline) continue;
        out.push_back(static_cast<std::int32_t>(j));
        out.push_back(static_cast<std::int32_t>(scratch_.size()));
        out.insert(out.end(), scratch_.begin(), scratch_.end());
        ++out[kept];
    }
    current_ = out;
    currentKnown_ = true;
    return out;
}

WorldStates::Decoded WorldStates::decode(std::span<const std::int32_t> state) {
    Decoded d;
    std::size_t at = 0;
    auto next = [&] { return state[at++]; };
    for (std::int32_t n = next(); n > 0; --n) d.inactive.push_back(next());
    for (std::int32_t n = next(); n > 0; --n) {
        std::int32_t i = next();
        float x = floatOf(next()), y = floatOf(next()), z = floatOf(next());
        d.moved.push_back({i, {x, y, z}});
    }
    for (std::int32_t n = next(); n > 0; --n) {
        std::int32_t j = next();
        auto size = static_cast<std::size_t>(next());
        d.kept.emplace_back(j, state.subspan(at, size));
        at += size;
    }
    return d;
}

void WorldStates::restore(std::span<const std::int32_t> state) {
    Decoded want = decode(state);
    Decoded had = currentKnown_ ? decode(current_) : Decoded{};
    // Kept state first, so that whatever becomes active finds the flags it reads.
    for (std::int32_t j : touched(keys(had.kept), keys(want.kept), currentKnown_, kept_.size())) {
        const Kept& k = kept_[static_cast<std::size_t>(j)];
        auto* entry = find(want.kept, j);
        auto* before = currentKnown_ ? find(had.kept, j) : nullptr;
        if (entry && before &&
            std::equal(entry->second.begin(), entry->second.end(), before->second.begin(), before->second.end()))
            continue;
        if (Component* c = k.component.get())
            c->restoreState(entry ? entry->second : std::span<const std::int32_t>(k.baseline));
    }
    for (std::int32_t i : touched(had.inactive, want.inactive, currentKnown_, objects_.size())) {
        const Tracked& t = objects_[static_cast<std::size_t>(i)];
        bool flipped = std::binary_search(want.inactive.begin(), want.inactive.end(), i);
        if (GameObject* o = liveObject(static_cast<std::size_t>(i))) o->setActive(t.active != flipped);
    }
    for (std::int32_t i : touched(keys(had.moved), keys(want.moved), currentKnown_, objects_.size())) {
        const Tracked& t = objects_[static_cast<std::size_t>(i)];
        auto* entry = find(want.moved, i);
        Vec3 p = entry ? entry->second : t.position;
        if (GameObject* o = liveObject(static_cast<std::size_t>(i)); o && !(o->localPosition() == p))
            o->setLocalPosition(p);
    }
    current_.assign(state.begin(), state.end());
    currentKnown_ = true;
}

bool WorldStates::intact() {
    // Nothing joined or left the world since it was last found intact.
    if (intactAt_ == world_->structureRevision()) return true;
    if (!structureAsAtStart()) return false;
    intactAt_ = world_->structureRevision();
    return true;
}

bool WorldStates::structureAsAtStart() const {
    for (const Tracked& t : objects_) {
        GameObject* o = t.object.get();
        if (!o || o->children().size() != t.children || o->components().size() != t.components) return false;
    }
    for (const Kept& k : kept_)
        if (!k.component) return false;
    return liveRoots(*world_) == roots_;
}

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
    followed_ = intactAt_ = UINT64_MAX;
    return true;
}

std::size_t WorldStates::indexOf(const GameObject& object) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].object.get() == &object) return i;
    return objects_.size();
}

Vec3 WorldStates::positionIn(std::span<const std::int32_t> state, std::size_t index) const {
    for (auto& [i, p] : decode(state).moved)
        if (static_cast<std::size_t>(i) == index) return p;
    return objects_[index].position;
}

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

StateWords WorldStates::keptIn(std::span<const std::int32_t> state, const Component& component) const {
    for (std::size_t j = 0; j < kept_.size(); ++j) {
        if (kept_[j].component.get() != &component) continue;
        for (auto& [k, words] : decode(state).kept)
            if (static_cast<std::size_t>(k) == j) return StateWords(words.begin(), words.end());
        return kept_[j].baseline;
    }
    return {};
}

bool atRest(World& world) {
    return world.scheduler().pendingCount() == 0 && world.scheduler().routineCount() == 0 && world.tweens().idle();
}

}  // namespace engine
