#pragma once

#include "engine/math.h"
#include "platform/display.h"

namespace engine {
class World;
}

namespace app {

// A thin ring that widens and fades where a tap reached nothing on the
// canvas, so that the player sees the tap was taken and that nothing there
// answers to it. It is the window's feedback, drawn over the game's frame and
// never in a capture of it; it takes no taps.
class MissedTapMark final : public platform::Overlay {
public:
    static constexpr float kSeconds = 0.4f;  // how long a mark stays

    explicit MissedTapMark(const engine::World& world) : world_(world) {}
    void show(engine::Vec2 point);

    void draw(platform::DisplayList& list) override;
    bool tap(float, float) override { return false; }
    bool covers(float, float) const override { return false; }

private:
    const engine::World& world_;
    engine::Vec2 at_{};
    float shownAt_ = -1;  // game time the mark began; negative when there is none
};

}  // namespace app
