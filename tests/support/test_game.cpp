/*
 * Taps a named button, throwing if the object has none, then steps one frame to handle it.
 */
#include "support/test_game.h"

#include "engine/ui/button.h"

namespace testing_support {

void TestGame::tap(const std::string& path) {
    auto* button = object(path).getComponent<engine::Button>();
    if (!button) throw std::runtime_error("no button on " + path);
    world->tap(*button);
    frame();
}

}  // namespace testing_support
