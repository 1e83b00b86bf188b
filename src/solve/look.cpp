/*
 * Reduces a built frame to two order-dependent hashes, so that two states can be compared by what
 * they draw. The display list is rebuilt into the caller's scratch list, each item is hashed by a
 * visitor, and the result is folded into the bar's hash or the rest's, by where the item's centre
 * lies.
 */
#include "solve/look.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <variant>

#include "engine/game_object.h"
#include "engine/ui/display_list.h"

namespace solve {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t mix(std::uint64_t h, float v) {
    std::uint32_t bits;
    // Hashes the exact bit pattern, so the smallest change in a float counts and 0.0 differs from
    // -0.0.
    std::memcpy(&bits, &v, sizeof bits);
    return mix(h, std::uint64_t{bits});
}

namespace {

std::uint64_t mixColour(std::uint64_t h, const platform::Rgba& c) { return mix(mix(mix(mix(h, c.r), c.g), c.b), c.a); }

// A drawn item's centre, for telling the bar's from the rest; and its fingerprint.
struct Fingerprint {
    float x = 0, y = 0;
    std::uint64_t hash = 0;
    bool seen = true;

    void operator()(const platform::ImageDraw& d) {
        x = d.x, y = d.y;
        seen = d.color.a > 0;
        // The seeds 1, 2 and 3 start pictures, texts and sliders apart, even when their numbers
        // agree.
        hash =
            mix(mix(mix(mix(mix(mix(mix(1, static_cast<std::uint64_t>(std::hash<std::string>()(d.picture.str()))), d.x),
                                d.y),
                            d.width),
                        d.height),
                    d.rotation),
                d.fill);
        hash = mixColour(hash, d.color);
    }
    void operator()(const platform::TextDraw& d) {
        x = d.x, y = d.y;
        hash = mix(mix(mix(2, d.x), d.y), static_cast<std::uint64_t>(d.fontSize));
        // Glyph and colour share one word: r, g, b, a of 1, 2, 3, 4 fill the low half as
        // 0x01020304.
        for (const platform::TextVertex& v : *d.vertices)
            hash =
                mix(mix(mix(hash, v.x), v.y), (static_cast<std::uint64_t>(v.glyph) << 32) | (std::uint64_t{v.r} << 24) |
                                                  (std::uint64_t{v.g} << 16) | (std::uint64_t{v.b} << 8) | v.a);
    }
    void operator()(const platform::SliderDraw& d) {
        x = d.x, y = d.y;
        hash = mix(mix(mix(mix(mix(3, d.x), d.y), d.width), d.height), d.fraction);
        hash = mixColour(hash, d.color);
    }
};

}  // namespace

std::uint64_t Look::whole() const { return mix(frame, bar); }

Look lookOf(engine::World& world, const engine::GameObject* bar, platform::DisplayList& scratch) {
    engine::buildDisplayList(world, scratch);
    engine::Vec3 at = bar ? bar->worldPosition() : engine::Vec3{};
    engine::Vec2 size = bar ? bar->size() : engine::Vec2{};
    Look look;
    for (const platform::DrawItem& item : scratch.items) {
        Fingerprint f;
        // Passed as an lvalue, so the fields the call sets remain in `f`.
        std::visit(f, item);
        if (!f.seen) continue;
        // Only the centre counts, edges included: a bar 200 wide at x 0 takes centres from -100 to
        // 100.
        bool inBar = std::fabs(f.x - at.x) <= size.x / 2 && std::fabs(f.y - at.y) <= size.y / 2;
        std::uint64_t& part = inBar ? look.bar : look.frame;
        part = mix(part, f.hash);
    }
    return look;
}

}  // namespace solve
