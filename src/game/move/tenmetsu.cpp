/*
 * Toggles the image of a named object on a schedule that start sets to the current time and update
 * moves on.
 */
#include "game/move/tenmetsu.h"

#include <string>

#include "engine/errors.h"
#include "engine/registry.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace game {

void BlinkingIndicator::start() { nextTime = time(); }

void BlinkingIndicator::update() {
    // The time is tested first, so blinking() is asked only when a blink is due.
    if (time() > nextTime && blinking()) {
        engine::GameObject* object = world().find(objectName_);
        engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
        if (!image)
            throw engine::MissingReference("no active object \"" + std::string(objectName_) + "\" with a picture");
        image->setEnabled(!image->enabled());
        nextTime += interval;
    }
}

KELO_REGISTER(Tenmetsu) { type.field("interval", static_cast<float Tenmetsu::*>(&Tenmetsu::interval)); }

}  // namespace game
