#include "game/move/tenmetsu.h"

#include <string>

#include "engine/errors.h"
#include "engine/registry.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace game {

void toggleImageNamed(engine::World& world, std::string_view name) {
    engine::GameObject* object = world.find(name);
    engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
    if (!image) throw engine::MissingReference("no active object \"" + std::string(name) + "\" with a picture");
    image->setEnabled(!image->enabled());
}

KELO_REGISTER(Tenmetsu) { KELO_FIELD(interval); }

void Tenmetsu::start() { nextTime = time(); }

void Tenmetsu::update() {
    if (time() > nextTime) {
        toggleImageNamed(world(), "BATT");
        nextTime += interval;
    }
}

}  // namespace game
