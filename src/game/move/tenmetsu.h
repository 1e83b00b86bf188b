#pragma once

#include <string_view>

#include "engine/component.h"

namespace engine {
class World;
}

namespace game {

// Flips the drawing of the picture on the active object of that name; the
// object stays active so the next lookup finds it again.
void toggleImageNamed(engine::World& world, std::string_view name);

// The blinking "BATT" indicator. The next blink is one interval after the
// previous one, not after the current time, so the rhythm keeps to the clock
// whatever the frame rate, and a long frame is caught up one blink a frame.
class Tenmetsu : public engine::Component {
    KELO_COMPONENT(Tenmetsu)

    float interval = 1;  // seconds between two blinks

protected:
    void start() override;
    void update() override;

private:
    float nextTime = 0;
};

}  // namespace game
