/*
 * Waits for the delay set at start, then runs the bound operation through World::run; if the
 * target is gone, nothing happens.
 */
#include "game/ad/delayed_ad_call.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace game {

KELO_REGISTER(DelayedAdCall) {
    KELO_FIELD(delay);
    KELO_FIELD(call);
    KELO_CALLBACK(Fire);
}

void DelayedAdCall::Fire() {
    if (engine::Component* target = call.target.get()) world().run(*target, *call.operation, call.arg);
}

}  // namespace game
