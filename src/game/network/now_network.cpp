#include "game/network/now_network.h"

#include "engine/registry.h"
#include "game/kelo_flag_manager.h"
#include "game/move/tenmetsu.h"
#include "game/screen_flags.h"

namespace game {

KELO_REGISTER(NowNetwork) { KELO_FIELD(interval); }

void NowNetwork::start() { nextTime = time(); }

void NowNetwork::update() {
    if (time() > nextTime && keloFlagManager::Instance().flags[screen_flags::kNetworkIndicator]) {
        toggleImageNamed(world(), "on1");
        nextTime += interval;
    }
}

}  // namespace game
