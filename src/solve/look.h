#pragma once

#include <cstdint>

#include "platform/display.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace solve {

// What a player sees of the game's frame, as two fingerprints: the inventory
// bar (its icons and the selection frame) and everything else. What the
// device draws over the frame (ads, forms, sheets) is not part of it, nor
// what is drawn wholly transparent (the hotspots).
struct Look {
    std::uint64_t frame = 0, bar = 0;
    std::uint64_t whole() const;
    bool operator==(const Look&) const = default;
};

// Folds a value into a fingerprint.
std::uint64_t mix(std::uint64_t h, std::uint64_t v);
std::uint64_t mix(std::uint64_t h, float v);

// Builds the frame into `scratch` and takes its fingerprints; `bar` is the
// inventory bar (if any), whose rectangle holds what counts as the bar's.
Look lookOf(engine::World& world, const engine::GameObject* bar, platform::DisplayList& scratch);

}  // namespace solve
