#pragma once

#include <string>

#include "engine/component.h"

namespace platform {
class Preferences;
}

namespace game {

// Which endings the player has reached, kept in the preferences apart from
// the save slot ("keloseen1", "keloseen2"), so that neither a new game nor
// an older save forgets them. The hint window reads them to lead a player
// who goes on after one ending towards the other.
std::string endingSeenKey(int ending);
bool endingSeen(platform::Preferences& prefs, int ending);

// Sits in an ending's scene and records that ending as the scene starts.
class EndingSeen : public engine::Component {
    KELO_COMPONENT(EndingSeen)

    int ending = 0;  // 1 or 2

protected:
    void start() override;
};

}  // namespace game
