#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The in-room windows and menu. (Its windows and links come with the screens.)
class MovesWindowKelo : public engine::Component {
    KELO_COMPONENT(MovesWindowKelo)

    engine::Ref<engine::GameObject> seikou;  // the saved notice

    // The menu's save button: writes all flags, then SE 0, then the saved notice.
    void Save();
};

}  // namespace game
