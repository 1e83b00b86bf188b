#pragma once

#include "game/move/tenmetsu.h"

namespace game {

// The network indicator "on1": blinks like "BATT" while flag 0 is set. Its
// schedule waits while the flag is clear, so a flag that turns up later
// (a restored record) makes it blink once a frame until it has caught up.
class NowNetwork : public BlinkingIndicator {
    KELO_COMPONENT(NowNetwork)
    NowNetwork() : BlinkingIndicator("on1") {}

protected:
    bool blinking() override;
};

}  // namespace game
