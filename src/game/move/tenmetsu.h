#pragma once

#include <string_view>

#include "engine/component.h"

namespace game {

// An indicator that blinks the picture of the active object of a fixed name,
// once per interval. The next blink is one interval after the previous one,
// not after the current time, so the rhythm keeps to the clock whatever the
// frame rate, and a long frame is caught up one blink a frame. The object
// stays active, so the next lookup by name finds it again.
class BlinkingIndicator : public engine::Component {
public:
    float interval = 1;  // seconds between two blinks

protected:
    explicit BlinkingIndicator(std::string_view objectName) : objectName_(objectName) {}
    void start() override;
    void update() override;
    // Whether the blink that is due may happen now; it waits otherwise.
    virtual bool blinking() { return true; }

private:
    std::string_view objectName_;
    float nextTime = 0;
};

// The blinking "BATT" indicator.
class Tenmetsu : public BlinkingIndicator {
    KELO_COMPONENT(Tenmetsu)
    Tenmetsu() : BlinkingIndicator("BATT") {}
};

}  // namespace game
