#pragma once

#include "engine/component.h"

namespace game {

// The room controller. (Its moves, pick-ups, uses and endings come with the rooms.)
class MovesKelo : public engine::Component {
    KELO_COMPONENT(MovesKelo)

    // Writes all flags to the preferences; no sound, no notice.
    void Save();
};

}  // namespace game
