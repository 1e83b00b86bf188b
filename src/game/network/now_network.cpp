/*
 * Lets the inherited blink go ahead only while the network indicator flag is set.
 */
#include "game/network/now_network.h"

#include "engine/registry.h"
#include "game/flags.h"

namespace game {

KELO_REGISTER(NowNetwork) { type.field("interval", static_cast<float NowNetwork::*>(&NowNetwork::interval)); }

bool NowNetwork::blinking() { return flag::isSet(flag::kNetworkIndicator); }

}  // namespace game
