#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The quit dialog that the back key brings up on Android; the app quits only
// when the player confirms.
class Daiarogu : public engine::Component {
    KELO_COMPONENT(Daiarogu)

    engine::Ref<engine::GameObject> End1;

    void PushYes();
    void PushNo();

protected:
    // Only the frame in which the key went down counts, so holding it does not repeat.
    void update() override;
};

}  // namespace game
