#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Component;
class GameObject;
class World;

// One moment of a world at rest, written as its differences from the moment
// the tracker started from: the objects whose active flag or place differ,
// then the components whose kept state (Component::saveState) differs, each
// in tree order. Two moments that agree on all of it are the same words, so
// the words are also the moment's key.
using StateWords = std::vector<std::int32_t>;

// Takes a snapshot of a running world and puts it back. The world's objects
// are numbered depth first from the roots when the tracker starts; a state
// names them by that number.
class WorldStates {
public:
    explicit WorldStates(World& world);

    StateWords capture();
    // Puts the world into `state`, touching only what differs from the state
    // captured or restored last (everything, after rebind).
    void restore(std::span<const std::int32_t> state);
    // The same objects and components live as at the start, and no new ones.
    bool intact();
    // Follows a world built anew from the same scene; false if its objects differ.
    bool rebind(World& world);

    std::size_t objectCount() const { return objects_.size(); }
    // The number of `object` in states; objectCount() if it is not tracked.
    std::size_t indexOf(const GameObject& object) const;
    GameObject* object(std::size_t index) const { return objects_[index].object.get(); }
    // Where object `index` is, and whether it is active, in a state.
    Vec3 positionIn(std::span<const std::int32_t> state, std::size_t index) const;
    bool activeIn(std::span<const std::int32_t> state, std::size_t index) const;
    // `state` with the objects numbered in `places` where they were at the
    // start, and what the `components` keep as it was then.
    StateWords without(std::span<const std::int32_t> state, std::span<const std::size_t> places,
                       std::span<const Component* const> components) const;
    // What `component` keeps in a state (its saveState words); empty if it keeps nothing.
    StateWords keptIn(std::span<const std::int32_t> state, const Component& component) const;

private:
    struct Tracked {
        Ref<GameObject> object;
        std::string name;
        bool active;
        Vec3 position;
        std::size_t children, components;
    };
    struct Kept {
        Ref<Component> component;
        StateWords baseline;
    };
    // A state read back: what differs from the start.
    struct Decoded {
        using MovedEntry = std::pair<std::int32_t, Vec3>;
        using KeptEntry = std::pair<std::int32_t, std::span<const std::int32_t>>;
        std::vector<std::int32_t> inactive;  // objects whose active flag is flipped
        std::vector<MovedEntry> moved;
        std::vector<KeptEntry> kept;
    };
    // The words of the state at the start: nothing flipped, moved or kept otherwise.
    static constexpr std::int32_t kNothing[3] = {0, 0, 0};
    // A tracked object as a capture reads it: where it is (null once
    // destroyed) and how it started.
    struct Live {
        GameObject* object;
        Vec3 position;
        bool active;
    };
    // A moved object's words in a state: its number and its place.
    struct Placed {
        std::int32_t number, x, y, z;
        bool operator<(const Placed& o) const { return number < o.number; }
    };
    static Decoded decode(std::span<const std::int32_t> state);
    static void decode(std::span<const std::int32_t> state, Decoded& out);
    static StateWords encode(const Decoded& decoded);
    void list(World& world, std::vector<GameObject*>& out) const;
    bool structureAsAtStart() const;
    // Reads the tracked objects and components from their references again
    // when something joined or left the world since the last reading.
    void follow();
    // The objects' words of a capture: from the world's log of changes and
    // the last capture where the log covers everything since, or from every object.
    bool objectsFromLog(StateWords& out);
    void objectsFromWorld(StateWords& out);
    void addObjects(StateWords& out);
    // Object `index`, or null once destroyed; asked anew after anything that may run game code.
    GameObject* liveObject(std::size_t index) {
        follow();
        return live_[index].object;
    }

    World* world_;
    std::size_t roots_ = 0;
    std::vector<Tracked> objects_;
    std::vector<Kept> kept_;
    std::vector<Live> live_;                                       // by object number
    std::unordered_map<const GameObject*, std::int32_t> numbers_;  // of the live objects
    std::vector<Component*> liveKept_;                             // by kept number, null once destroyed
    std::uint64_t followed_ = UINT64_MAX;                          // the world's structure revision live_ was read at
    std::uint64_t intactAt_ = UINT64_MAX;                          // a structure revision at which the world was intact
    std::uint64_t capturedAt_ = UINT64_MAX;                        // the structure revision of the last capture
    StateWords current_;  // the state the world is in, as far as the tracker knows
    bool currentKnown_ = true;
    StateWords scratch_;
    std::vector<std::int32_t> flipped_, changed_, touched_;
    Decoded want_, had_;  // of a restore
    std::vector<Placed> placed_;
};

// Nothing waits: no delayed call, routine or slide is pending.
bool atRest(World& world);

}  // namespace engine
