/*
 * Adds up frame time and hides the object found by name once the sum exceeds the limit.
 */
#include "game/nowload.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace game {

KELO_REGISTER(nowload) { KELO_FIELD(Del_time); }

void nowload::start() { loadingImg = world().find("NowLoading"); }

void nowload::update() {
    time += deltaTime();
    if (time > Del_time) loadingImg->setActive(false);
}

}  // namespace game
