/*
 * Turns the icon by 80 degrees per second, a full turn in 4.5 seconds of frame time.
 */
#include "game/load_icon.h"

#include "engine/game_object.h"
#include "engine/registry.h"

namespace game {

KELO_REGISTER(load_icon) {}

void load_icon::start() {
    rotateAngle = 0;
    rotateSpeed = 80;
}

void load_icon::update() {
    rotateAngle += deltaTime() * static_cast<float>(rotateSpeed);
    gameObject().setRotation(rotateAngle);
}

}  // namespace game
