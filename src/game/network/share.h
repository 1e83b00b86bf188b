#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"

namespace game {

// The menu's share button: slides the menu away, captures the drawn screen
// into "shared img.png" in the cache folder and hands it to the share sheet
// with the store link.
class Share : public engine::Component {
    KELO_COMPONENT(Share)

    engine::Ref<engine::GameObject> Menuwindow;
    // This game's store page, sent as the share text; set in the scene.
    std::string storeLink = "https://example.com/store/roomescape";

    void GoShare();

private:
    void SSS();
    engine::Routine TakeSSAndShare();
};

}  // namespace game
