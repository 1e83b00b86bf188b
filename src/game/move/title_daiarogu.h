#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The back-to-title dialog: asks whether to leave the room for the title
// (nothing is saved on the way).
class TitleDaiarogu : public engine::Component {
    KELO_COMPONENT(TitleDaiarogu)

    engine::Ref<engine::GameObject> Title1;

    void TitleBotton();
    void PushYesBot();
    void PushNoBot();
};

}  // namespace game
