#pragma once

#include "engine/component.h"

namespace game {

// The network indicator "on1": blinks like "BATT" while flag 0 is set. Its
// schedule waits while the flag is clear, so a flag that turns up later
// (a restored record) makes it blink once a frame until it has caught up.
class NowNetwork : public engine::Component {
    KELO_COMPONENT(NowNetwork)

    float interval = 1;  // seconds between two blinks

protected:
    void start() override;
    void update() override;

private:
    float nextTime = 0;
};

}  // namespace game
