#include "game/network/now_network.h"

#include "engine/registry.h"
#include "game/kelo_flag_manager.h"
#include "game/screen_flags.h"

namespace game {

KELO_REGISTER(NowNetwork) { type.field("interval", static_cast<float NowNetwork::*>(&NowNetwork::interval)); }

bool NowNetwork::blinking() { return keloFlagManager::Instance().flags[screen_flags::kNetworkIndicator]; }

}  // namespace game
