#include "app/missed_tap_mark.h"

#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace app {

namespace {

constexpr int kSegments = 20;  // short tangents that read as a circle at phone size
constexpr float kStartRadius = 36, kEndRadius = 84;

// One ring of tangent strokes around (x, y): a dark one under a light one
// keeps the mark visible on the pale walls and the dark cellar alike.
void addRing(platform::DisplayList& list, engine::Vec2 at, float radius, float thickness, platform::Rgba color) {
    float step = 2 * std::numbers::pi_v<float> / kSegments;
    float length = 2 * radius * std::tan(step / 2) + 1;  // the tangents just meet
    for (int i = 0; i < kSegments; ++i) {
        float angle = static_cast<float>(i) * step;
        list.items.push_back(platform::ImageDraw{{},
                                                 at.x + radius * std::cos(angle),
                                                 at.y + radius * std::sin(angle),
                                                 length,
                                                 thickness,
                                                 angle * 180 / std::numbers::pi_v<float> + 90,
                                                 color,
                                                 1});
    }
}

}  // namespace

void MissedTapMark::show(engine::Vec2 point) {
    at_ = point;
    shownAt_ = world_.time();
}

void MissedTapMark::draw(platform::DisplayList& list) {
    if (shownAt_ < 0) return;
    float t = (world_.time() - shownAt_) / kSeconds;
    if (t >= 1) {
        shownAt_ = -1;
        return;
    }
    float radius = kStartRadius + (kEndRadius - kStartRadius) * t;
    float alpha = 1 - t;
    addRing(list, at_, radius, 12, {0.1f, 0.08f, 0.06f, 0.45f * alpha});
    addRing(list, at_, radius, 6, {1, 0.96f, 0.86f, 0.9f * alpha});
}

}  // namespace app
